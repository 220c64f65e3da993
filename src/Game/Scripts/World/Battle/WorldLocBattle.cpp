/*
 * Ties the parts of a battlefield together, mostly by passing calls on to the camp, the wave
 * display and the sprite that marks the bounds. The one value that changes here is the index of
 * the next player spawn point.
 */
#include "Game/Scripts/World/Battle/WorldLocBattle.h"

#include "Game/Scripts/World/Battle/WorldLocBattleProgress.h"
#include "Game/Scripts/World/Battle/WorldLocEnemyCamp.h"
#include "engine/Render/SpriteView.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLocBattle)

void WorldLocBattle::Init(ICtxForWorld& ctx) {
    _enemyCamp->Init(ctx);
}

Rect WorldLocBattle::Bounds() const {
    return _boundsHolder->Bounds();
}

void WorldLocBattle::SetWave(int waveIdx, int lastWaveIdx) {
    _progress->SetWave(waveIdx, lastWaveIdx);
}

void WorldLocBattle::SetWaveProgress(float progress, bool isFirstWave, bool isLastWave) {
    _progress->SetProgress(progress, isFirstWave, isLastWave);
}

Vector2 WorldLocBattle::GeneratePlayerUnitsSpawnPos() {
    // The index only grows and the modulo wraps it: three points are given as 0, 1, 2, 0. The
    // modulo needs a list that isn't empty, which AfterRead checks.
    return _playerUnitsSpawnPoints[_nextBattlePlayerUnitSpawnPointIdx++ % Count(_playerUnitsSpawnPoints)]->Position();
}

void WorldLocBattle::AfterRead(const DataNode& node) const {
    if (_playerUnitsSpawnPoints.empty())
        node.Fail("the player's units need at least one spawn point");
}

} // namespace Game
