/*
 * Fits the shared attack cycle to ranged units: the base class decides when to shoot, and this
 * class asks for the bullet. The state, timer and delay passed to the template must all describe
 * the same moment, the release.
 */
#pragma once

#include "Game/Scripts/Features/Battle/Systems/BattleAttackTargetedSystemBase.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitAttackAnim.h"

namespace Game {

/// Runs the ranged attacks: a bullet leaves the muzzle at the release.
class BattleAttackShotTargetedSystem final
    : public BattleAttackTargetedSystemBase<
          BattleAttackShotTargetedComp, BattleAttackShotTargetedComp::EState::BulletSpawn,
          &BattleAttackShotTargetedComp::SecsLeftToBulletSpawn, WorldBattleUnitShotTargetedAnim,
          &WorldBattleUnitShotTargetedAnim::BulletSpawnDelay> {
    // The view is passed in because the bullet's starting point comes from the unit's animation.
    void Strike(QuorEnt ent, const BattleAttackShotTargetedComp& attack, const BattleViewComp& view,
                QuorEnt target) override;

    IQuorSignalWrite<BattleSpawnBulletCmd> _spawnBulletCmd;

    QUOR_INJECT_DERIVED(BattleAttackShotTargetedSystem, BattleAttackTargetedSystemBase, _spawnBulletCmd)
};

} // namespace Game
