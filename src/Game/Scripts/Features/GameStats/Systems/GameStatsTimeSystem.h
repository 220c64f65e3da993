/*
 * Supplies the clock side of the stats, from the engine's time and from offline events.
 */
#pragma once

#include "Game/Scripts/Features/Offline/OfflineEntries.h"
#include "quorframework/Quor.h"

namespace Loom {
class Time;
}

namespace Game {

class GameStatsService;

/// Counts the time played and the time away.
class GameStatsTimeSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    IQuorSignalRead<OfflineSecsEv> _offlineSecsEv;
    QuorService<GameStatsService> _gameStatsService;
    // Borrowed from the engine in Init and not owned, so the engine must outlive its use here.
    const Time* _time = nullptr;

    QUOR_INJECT(GameStatsTimeSystem, _offlineSecsEv, _gameStatsService)
};

} // namespace Game
