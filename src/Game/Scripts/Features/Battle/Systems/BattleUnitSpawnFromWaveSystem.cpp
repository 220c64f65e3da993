/*
 * Fills a spawn command for each requested enemy from its config in the current wave. Saved health
 * and position, when the request has them, replace the defaults.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleUnitSpawnFromWaveSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void BattleUnitSpawnFromWaveSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
}

void BattleUnitSpawnFromWaveSystem::Run() {
    for (const BattleSpawnUnitFromWaveCmd& request : _spawnUnitFromWaveCmd) {
        // Only the index is kept on the entity, so the request has to be handled while its wave is
        // still the current one.
        const ConfigLocEnemyUnit& enemy = *At(_battleService->Wave().Enemies, _enemies.Get(request.EnemyEnt).IdxInWave);

        BattleSpawnUnitCmd& cmd = _spawnUnitCmd.Add();
        cmd.Ent = request.EnemyEnt;
        cmd.TeamId = BattleTeamsHelper::EnemyId;
        cmd.Lvl = enemy.Lvl;
        cmd.MoveSpeed = enemy.MoveSpeed;
        cmd.MoveAnimTimeScale = enemy.MoveAnimTimeScale;
        cmd.Health = request.Health.value_or(enemy.Health);
        cmd.HealthMax = enemy.Health;
        cmd.DefenceMult = enemy.DefenceMult;
        // The base is a multiplier, so at 1 the enemy deals just the Damage of its attack config.
        cmd.AttackDamageBase = 1;
        cmd.Attack = enemy.Attack;
        cmd.CanAttackDuringArriving = enemy.CanAttackDuringArriving;
        cmd.DeathRewardMs = static_cast<float>(enemy.DeathRewardMs);
        cmd.Pref = enemy.Pref;
        // The argument of value_or is evaluated even when a saved position is used, so reading the
        // spawn position must not change anything.
        cmd.Pos = request.Pos.value_or(_world->Loc().Battle().EnemyUnitsSpawnPos());
    }
}

} // namespace Game
