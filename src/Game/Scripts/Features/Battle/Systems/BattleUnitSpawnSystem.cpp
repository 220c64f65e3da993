/*
 * The last step of spawning, shared by both sides: it puts the components and the view of a unit
 * on an entity that already exists. The command has all values worked out, so nothing here depends
 * on whether a doll or a wave entry is behind it. The spawned event is raised last, when the unit
 * is complete.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleUnitSpawnSystem.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldBattleUnitsPool.h"
#include "Game/Scripts/World/WorldCtx.h"

namespace Game {

void BattleUnitSpawnSystem::Init(IQuorSystemsInitData& initData) {
    _unitsPool = initData.As<ICtxForSystems>().World().BattleUnits();
}

void BattleUnitSpawnSystem::Run() {
    for (const BattleSpawnUnitCmd& cmd : _spawnUnitCmd) {
        BattleUnitComp& unit = _units.Add(cmd.Ent);
        unit.CanHaveArrivingTarget = cmd.CanAttackArrivingTargets;
        unit.CanHaveTargetDuringArriving = cmd.CanAttackDuringArriving;
        unit.DeathRewardMs = cmd.DeathRewardMs;

        _teams.Add(cmd.Ent).Id = cmd.TeamId;

        BattleHealthComp& health = _healths.Add(cmd.Ent);
        health.Curr = cmd.Health;
        health.Max = cmd.HealthMax;
        health.DefenceMult = cmd.DefenceMult;

        AddAttack(cmd.Ent, cmd.AttackDamageBase, *cmd.Attack);

        BattleMoveComp& move = _moves.Add(cmd.Ent);
        move.Speed = cmd.MoveSpeed;
        // The unit walks until its target is within the range of its attack.
        move.DesiredDist = cmd.Attack->Range;
        move.MoveAnimTimeScale = cmd.MoveAnimTimeScale;
        // Matches a unit that stands still, so that the first step counts as a change and starts
        // the move animation.
        move.IsIdle = true;

        AddView(cmd);
        _unitSpawnedEv.Add().Set(cmd.Ent);
    }
}

void BattleUnitSpawnSystem::AddAttack(QuorEnt ent, float attackDamageBase, const ConfigBattleAttackBase& configAttack) {
    // The attack components share these fields but are separate types, so a generic lambda fills
    // either one.
    const auto fill = [&](auto& attack) {
        attack.Damage = configAttack.Damage * attackDamageBase;
        attack.Range = configAttack.Range;
        attack.Interval = configAttack.Interval;
        attack.AnimTimeScale = configAttack.AnimTimeScale;
    };

    // The config's runtime type decides which component the unit gets. A new kind of attack needs
    // its own branch here, or its units end in the exception below.
    if (dynamic_cast<const ConfigBattleAttackPunchTargeted*>(&configAttack)) {
        fill(_punches.Add(ent));
    } else if (const auto* configShot = dynamic_cast<const ConfigBattleAttackShotTargeted*>(&configAttack)) {
        BattleAttackShotTargetedComp& shot = _shots.Add(ent);
        fill(shot);
        shot.Bullet = configShot->Bullet;
        shot.BulletSpeed = configShot->BulletSpeed;
    } else {
        throw Exception("{} is not supported", TypeId::OfObject(configAttack).Name());
    }
}

void BattleUnitSpawnSystem::AddView(const BattleSpawnUnitCmd& cmd) {
    WorldBattleUnit& view = _unitsPool->SpawnUnit(cmd.Pref, cmd.Pos);
    // The view keeps no link to BattleHealthComp, so it is given the starting health here and
    // again after each hit.
    view.SetHealth(cmd.Health, cmd.HealthMax);
    view.SetHealthLvl(cmd.Lvl);
    // The skin is optional: doll units bring a combined one, while units from a wave keep the look
    // of their prefab.
    if (cmd.SpineSkin)
        view.SetSpineSkin(*cmd.SpineSkin);
    _views.Add(cmd.Ent).SetInner(view);
}

} // namespace Game
