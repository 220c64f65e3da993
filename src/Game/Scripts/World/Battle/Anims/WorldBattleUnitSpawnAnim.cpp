/*
 * Grows the object from zero scale to 1 with a tween, ending any earlier tween first so that two
 * never compete for the scale.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitSpawnAnim.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitSpawnAnim)

void WorldBattleUnitSpawnAnim::Play(float duration) {
    Stop();
    GetObject().SetLocalScale({0, 0});
    _tween = GetEngine().Tweens().Scale(GetObject(), 1, duration);
}

void WorldBattleUnitSpawnAnim::Stop() {
    // Completed rather than just dropped, so the unit is not left half grown.
    _tween.Complete();
    _tween = {};
}

} // namespace Game
