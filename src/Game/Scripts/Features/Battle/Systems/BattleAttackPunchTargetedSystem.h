/*
 * Fits the shared attack cycle to melee: the base class runs the states and timers, and this class
 * adds what happens at the strike. The state, timer and delay passed to the template must all
 * describe the same moment, the landing of the blow.
 */
#pragma once

#include "Game/Scripts/Features/Battle/Systems/BattleAttackTargetedSystemBase.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitAttackAnim.h"

namespace Game {

/// Runs the melee attacks: the target takes the damage when the swing lands.
class BattleAttackPunchTargetedSystem final
    : public BattleAttackTargetedSystemBase<
          BattleAttackPunchTargetedComp, BattleAttackPunchTargetedComp::EState::Damage,
          &BattleAttackPunchTargetedComp::SecsLeftToDamage, WorldBattleUnitPunchTargetedAnim,
          &WorldBattleUnitPunchTargetedAnim::DamageDelay> {
    // Called by the base at most once per attack, with a target that is alive at that moment.
    void Strike(QuorEnt ent, const BattleAttackPunchTargetedComp& attack, const BattleViewComp& view,
                QuorEnt target) override;

    IQuorSignalWrite<BattleDamageCmd> _damageCmd;

    QUOR_INJECT_DERIVED(BattleAttackPunchTargetedSystem, BattleAttackTargetedSystemBase, _damageCmd)
};

} // namespace Game
