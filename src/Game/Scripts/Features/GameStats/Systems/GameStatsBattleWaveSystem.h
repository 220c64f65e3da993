#pragma once

#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/GameStats/GameStatsEntries.h"
#include "Game/Scripts/Features/GameStats/Systems/GameStatsMsSystem.h"
#include "Game/Scripts/Features/GameStats/Systems/GameStatsTimeSystem.h"
#include "quorframework/Quor.h"

namespace Game {

class GameStatsService;

/// Reports the time and money of a passed wave, this run's included, and starts counting the next.
class GameStatsBattleWaveSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    IQuorSignalRead<BattleWavePassedEv> _wavePassedEv;
    IQuorSignalWrite<GameStatsBattleWavePassedEv> _gameStatsBattleWavePassedEv;
    QuorService<GameStatsService> _gameStatsService;

    QUOR_INJECT(GameStatsBattleWaveSystem, _wavePassedEv, _gameStatsBattleWavePassedEv, _gameStatsService)
    QUOR_ORDER(QuorAfter<GameStatsTimeSystem>(), QuorAfter<GameStatsMsSystem>())
};

} // namespace Game
