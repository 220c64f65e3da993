/*
 * Pushes the wave number and the kill share from BattleService to the world's battle view. A new
 * location or a passed wave refreshes both, while a death refreshes only the share.
 */
#include "Game/Scripts/Features/Battle/Systems/WorldBattleProgressSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void WorldBattleProgressSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    UpdateWave();
    UpdateWaveProgress();
}

void WorldBattleProgressSystem::Run() {
    const bool isNewWave = !_locChangedEv.IsEmpty() || !_wavePassedEv.IsEmpty();
    if (isNewWave)
        UpdateWave();
    if (isNewWave || !_unitDeathEv.IsEmpty())
        UpdateWaveProgress();
}

void WorldBattleProgressSystem::UpdateWave() {
    WorldBattle().SetWave(_battleService->WaveIdx(), _battleService->LastWaveIdx());
}

void WorldBattleProgressSystem::UpdateWaveProgress() {
    // Killed enemies are not counted directly: those sent out minus those still alive. With 5 sent
    // out, 2 alive and 10 in the wave, killed is 3 and progress 0.3.
    const int killed = _battleService->SpawnedWaveEnemiesCount() - GetAliveEnemiesCount();
    const int total = Count(_battleService->Wave().Enemies);
    // A wave without enemies shows as complete instead of dividing by zero.
    const float progress = total > 0 ? static_cast<float>(killed) / static_cast<float>(total) : 1;
    WorldBattle().SetWaveProgress(progress, _battleService->WaveIdx() == 1, _battleService->IsLastWave());
}

int WorldBattleProgressSystem::GetAliveEnemiesCount() const {
    return _enemiesFilter.Count();
}

WorldLocBattle& WorldBattleProgressSystem::WorldBattle() const {
    return _world->Loc().Battle();
}

} // namespace Game
