/*
 * Runs the countdown that creates wave enemies and moves the battle to the next wave.
 * BattleService holds the wave index and which enemies have been sent out; this system keeps only
 * the timer.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleWaveSystem.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Engine.h"

namespace Game {

void BattleWaveSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _config = ctx.Configs().Battle;
    _time = &ctx.GetEngine().Time();
}

void BattleWaveSystem::Run() {
    if (_battleDollsFilter.IsEmpty())
        return;

    // Must come before the empty-field check: with enemies still to come, killing those present
    // would otherwise pass the wave early.
    if (_battleService->IsAllWaveEnemiesSpawned()) {
        if (_enemiesFilter.IsEmpty() && !_battleService->IsLastWave())
            PassWave();
        return;
    }

    // Starts at 0, so the first enemy appears in the first run that gets here.
    _secsBeforeNextSpawn -= _time->Delta();
    if (_secsBeforeNextSpawn <= 0)
        SpawnEnemy();
}

void BattleWaveSystem::PassWave() {
    // Has to precede ToNextWave, so that the event carries the index of the finished wave.
    _wavePassedEv.Add().Set(_battleService->WaveIdx());
    _battleService->ToNextWave();
    _secsBeforeNextSpawn = _config->EnemiesWaveDelay;
}

void BattleWaveSystem::SpawnEnemy() {
    _secsBeforeNextSpawn = _config->EnemiesSpawnInterval;
    const int idxInWave = _battleService->GetNextEnemyIdxInWaveToSpawn();
    _battleService->SetWaveEnemySpawned(idxInWave);

    const QuorEnt ent = _ecs->CreateEnt();
    _enemies.Add(ent).IdxInWave = idxInWave;
    _spawnUnitFromWaveCmd.Add().Set(ent, std::nullopt, std::nullopt);
}

} // namespace Game
