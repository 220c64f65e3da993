/*
 * Registers the four attack components, one for each pairing of punch or shot with clip or
 * skeleton, and gives a shot its muzzle position and optional flash.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitAttackAnim.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitPunchTargetedClipAnim)
LOOM_COMPONENT(WorldBattleUnitPunchTargetedSpineAnim)
LOOM_COMPONENT(WorldBattleUnitShotTargetedClipAnim)
LOOM_COMPONENT(WorldBattleUnitShotTargetedSpineAnim)

Vector2 WorldBattleUnitShotTargetedAnim::BulletSpawnPos() const {
    return _bulletSpawnTf->Position();
}

void WorldBattleUnitShotTargetedAnim::TryPlayBulletSpawnPs() {
    if (_bulletSpawnPs)
        _bulletSpawnPs->Play();
}

} // namespace Game
