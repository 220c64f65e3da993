/*
 * Declares the enemies' counterpart to the doll spawn system, with the same kind of command as its
 * output.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class WorldCtx;

/// Works out an enemy unit from its entry in the current wave.
class BattleUnitSpawnFromWaveSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    IQuorSignalRead<BattleSpawnUnitFromWaveCmd> _spawnUnitFromWaveCmd;
    IQuorSignalWrite<BattleSpawnUnitCmd> _spawnUnitCmd;
    // Holds each enemy's index in the wave, which must be set before its request is handled.
    IQuorCompGet<BattleEnemyComp> _enemies;
    QuorService<BattleService> _battleService;
    Ref<WorldCtx> _world;

    QUOR_INJECT(BattleUnitSpawnFromWaveSystem, _spawnUnitFromWaveCmd, _spawnUnitCmd, _enemies, _battleService)
};

} // namespace Game
