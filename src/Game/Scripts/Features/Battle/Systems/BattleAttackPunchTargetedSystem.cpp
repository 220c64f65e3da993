/*
 * Turns a landed swing into a damage command with the attacker's raw damage; health is not touched
 * here.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleAttackPunchTargetedSystem.h"

namespace Game {

void BattleAttackPunchTargetedSystem::Strike(QuorEnt ent, const BattleAttackPunchTargetedComp& attack,
                                             const BattleViewComp&, QuorEnt target) {
    _damageCmd.Add().Set(ent, attack.Damage, target);
}

} // namespace Game
