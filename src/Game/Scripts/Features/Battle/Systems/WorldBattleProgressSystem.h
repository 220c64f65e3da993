#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class WorldCtx;
class WorldLocBattle;

/// Keeps the wave display at the current wave and the share of its enemies that are dead.
class WorldBattleProgressSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateWave();
    void UpdateWaveProgress();
    int GetAliveEnemiesCount() const;
    WorldLocBattle& WorldBattle() const;

    IQuorSignalRead<BattleWavePassedEv> _wavePassedEv;
    IQuorSignalRead<BattleUnitDeathEv> _unitDeathEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    QuorFilter<BattleEnemyComp> _enemiesFilter;
    QuorService<BattleService> _battleService;
    Ref<WorldCtx> _world;

    QUOR_INJECT(WorldBattleProgressSystem, _wavePassedEv, _unitDeathEv, _locChangedEv, _enemiesFilter, _battleService)
};

} // namespace Game
