/*
 * Tracks progress through the waves on top of the battle model. The model holds the wave index and
 * one flag per enemy of the wave, while the number of enemies sent out is kept here as a running
 * count. Flags and count must change together, so go through these methods instead of writing to
 * the model.
 */
#include "Game/Scripts/Features/Battle/BattleService.h"

#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void BattleService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) {
    auto& ctx = initData.As<ICtxForServices>();
    _model = &ctx.Models().Game->Battle.value();
    _locService = services.GetLazy<LocService>();
    // Needs the location service set above, as Reset sizes the flags from the wave's description.
    if (ctx.IsNewGame())
        Reset();
    // The count isn't in the model, so it is rebuilt from the flags: true, false, true gives 2.
    for (const bool isSpawned : _model->WaveEnemiesSpawnedFlags)
        _spawnedEnemiesCount += isSpawned;
}

const ConfigLoc::WaveDesc& BattleService::Wave() const {
    return At(_locService->Loc().Waves, WaveIdx());
}

int BattleService::LastWaveIdx() const {
    return _locService->Loc().LastWaveIdx();
}

void BattleService::ToNextWave() {
    // The index moves first because Wave() below depends on it.
    ++_model->WaveIdx;
    _model->WaveEnemiesSpawnedFlags.assign(Wave().Enemies.size(), false);
    _spawnedEnemiesCount = 0;
}

int BattleService::GetNextEnemyIdxInWaveToSpawn() const {
    // The scan starts at 0, so an enemy that went back is sent again before later ones: true,
    // false, true gives 1.
    for (int i = 0; i < Count(_model->WaveEnemiesSpawnedFlags); ++i)
        if (!_model->WaveEnemiesSpawnedFlags[i])
            return i;
    return -1;
}

void BattleService::SetWaveEnemySpawned(int enemyIdxInWave) {
    At(_model->WaveEnemiesSpawnedFlags, enemyIdxInWave) = true;
    ++_spawnedEnemiesCount;
}

void BattleService::SetWaveEnemyUnspawned(int enemyIdxInWave) {
    At(_model->WaveEnemiesSpawnedFlags, enemyIdxInWave) = false;
    --_spawnedEnemiesCount;
}

void BattleService::Reset() {
    *_model = {};
    ToNextWave();
}

} // namespace Game
