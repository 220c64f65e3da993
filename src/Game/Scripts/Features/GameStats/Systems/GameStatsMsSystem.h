#pragma once

#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class GameStatsService;

/// Counts the money gained and spent during the wave.
class GameStatsMsSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    IQuorSignalRead<MsChangedEv> _msChangedEv;
    QuorService<GameStatsService> _gameStatsService;

    QUOR_INJECT(GameStatsMsSystem, _msChangedEv, _gameStatsService)
};

} // namespace Game
