#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "engine/Time.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
struct ConfigBattle;

/// Sends a wave's enemies out one by one and passes the wave when all are dead; the last wave is never passed.
/// Everything waits while the player has no unit in battle.
class BattleWaveSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void PassWave();
    void SpawnEnemy();

    IQuorSignalWrite<BattleSpawnUnitFromWaveCmd> _spawnUnitFromWaveCmd;
    IQuorSignalWrite<BattleWavePassedEv> _wavePassedEv;
    IQuorCompFull<BattleEnemyComp> _enemies;
    QuorFilter<BattleEnemyComp> _enemiesFilter;
    QuorFilter<BattleDollComp> _battleDollsFilter;
    QuorEcsHandle _ecs;
    QuorService<BattleService> _battleService;
    Asset<ConfigBattle> _config;
    const Time* _time = nullptr;
    float _secsBeforeNextSpawn = 0;

    QUOR_INJECT(BattleWaveSystem, _spawnUnitFromWaveCmd, _wavePassedEv, _enemies, _enemiesFilter, _battleDollsFilter,
                _ecs, _battleService)
};

} // namespace Game
