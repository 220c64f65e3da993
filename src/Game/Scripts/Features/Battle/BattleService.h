#pragma once

#include "Game/Scripts/Configs/ConfigLoc.h"
#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;

/// The current wave, which of its enemies have left the camp, and the snapshot of the battle.
class BattleService final : public QuorServiceBase {
public:
    /// The wave being fought, counted from 1. It gates equipment, barrack slots and mine levels.
    int WaveIdx() const { return _model->WaveIdx; }
    const ConfigLoc::WaveDesc& Wave() const;
    int LastWaveIdx() const;
    bool IsLastWave() const { return WaveIdx() == LastWaveIdx(); }
    void ToNextWave();

    int SpawnedWaveEnemiesCount() const { return _spawnedEnemiesCount; }
    bool IsAllWaveEnemiesSpawned() const { return _spawnedEnemiesCount == Count(Wave().Enemies); }
    /// The first enemy of the wave that is still in the camp; -1 when all are out.
    int GetNextEnemyIdxInWaveToSpawn() const;
    void SetWaveEnemySpawned(int enemyIdxInWave);
    /// For an enemy that went back into the camp, to be sent again.
    void SetWaveEnemyUnspawned(int enemyIdxInWave);

    const std::optional<BattleEcsDto>& EcsDto() const { return _model->EcsDto; }
    void SetEcsDto(BattleEcsDto dto) { _model->EcsDto = std::move(dto); }
    /// Goes to wave 1 and drops the snapshot, for a new location.
    void Reset();

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;

    ModelBattle* _model = nullptr;
    QuorServiceLazy<LocService> _locService;
    int _spawnedEnemiesCount = 0;

    QUOR_SERVICE(BattleService)
};

} // namespace Game
