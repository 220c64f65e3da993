/*
 * Answers the strike with a command for a bullet, so the damage is dealt later, on the hit.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleAttackShotTargetedSystem.h"

namespace Game {

void BattleAttackShotTargetedSystem::Strike(QuorEnt ent, const BattleAttackShotTargetedComp& attack,
                                            const BattleViewComp& view, QuorEnt target) {
    auto* anim = view.TryGetUnitAnim<WorldBattleUnitShotTargetedAnim>();
    if (anim)
        anim->TryPlayBulletSpawnPs();
    // A unit without this animation still shoots, but from its own position.
    const Vector2 pos = anim ? anim->BulletSpawnPos() : view.Pos();
    _spawnBulletCmd.Add().Set(attack.Bullet, pos, attack.Damage, attack.BulletSpeed, ent, target);
}

} // namespace Game
