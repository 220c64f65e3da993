/*
 * Names the systems that make up a battle. The list follows the course of a fight: setup and
 * waves, spawning, targets, attacks and bullets, movement, health and death, then the camp, the
 * enemies' coming and going, and the views. The systems shown pass work on through signals and
 * shared components instead of calling one another. A ranged attack, for example, goes from the
 * shot system to the bullet system as one command and leaves it as a damage command, the same kind
 * that the punch system writes directly.
 */
#include "Game/Scripts/Features/Battle/FeatureBattle.h"

#include "Game/Scripts/Features/Battle/Systems/BattleAttackPunchTargetedSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleAttackShotTargetedSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleBulletSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleEnemiesArriveSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleEnemiesDepartSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleEnemyCampSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleHealthSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleMoveCollisionAvoidSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleMoveSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleRewardSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleSetupSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleTargetSelectSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleUnitDeathSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleUnitSpawnFromDollSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleUnitSpawnFromWaveSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleUnitSpawnSystem.h"
#include "Game/Scripts/Features/Battle/Systems/BattleWaveSystem.h"
#include "Game/Scripts/Features/Battle/Systems/WorldBattleProgressSystem.h"
#include "Game/Scripts/Features/Battle/Systems/WorldBattleUnitLookAtSystem.h"

namespace Game {

QuorSystemList FeatureBattle::Systems() const {
    // Writers stand before their readers here, as the shot system does before the bullet system;
    // keep to that when adding one. A type named here also needs its header included above.
    return MakeSystems<BattleSetupSystem, BattleWaveSystem, BattleUnitSpawnFromDollSystem,
                       BattleUnitSpawnFromWaveSystem, BattleUnitSpawnSystem, BattleTargetSelectSystem,
                       BattleAttackPunchTargetedSystem, BattleAttackShotTargetedSystem, BattleBulletSystem,
                       BattleMoveSystem, BattleMoveCollisionAvoidSystem, BattleHealthSystem, BattleUnitDeathSystem,
                       BattleRewardSystem, BattleEnemyCampSystem, BattleEnemiesArriveSystem, BattleEnemiesDepartSystem,
                       WorldBattleUnitLookAtSystem, WorldBattleProgressSystem>();
}

} // namespace Game
