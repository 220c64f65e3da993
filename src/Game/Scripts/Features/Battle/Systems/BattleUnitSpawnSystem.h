/*
 * Declares the system that answers each BattleSpawnUnitCmd by equipping an entity for battle. It
 * holds full access to the unit, team, health, move, attack and view components, so one command
 * can fill them together, and it can report the result through BattleUnitSpawnedEv. Attacks and
 * views have helpers of their own.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldBattleUnitsPool;

/// Gives an entity the components and the view of a unit.
class BattleUnitSpawnSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void AddAttack(QuorEnt ent, float attackDamageBase, const ConfigBattleAttackBase& configAttack);
    void AddView(const BattleSpawnUnitCmd& cmd);

    IQuorSignalRead<BattleSpawnUnitCmd> _spawnUnitCmd;
    IQuorSignalWrite<BattleUnitSpawnedEv> _unitSpawnedEv;
    IQuorCompFull<BattleUnitComp> _units;
    IQuorCompFull<BattleTeamComp> _teams;
    IQuorCompFull<BattleHealthComp> _healths;
    IQuorCompFull<BattleMoveComp> _moves;
    IQuorCompFull<BattleAttackPunchTargetedComp> _punches;
    IQuorCompFull<BattleAttackShotTargetedComp> _shots;
    IQuorCompFull<BattleViewComp> _views;
    // Not listed in QUOR_INJECT, so unlike the fields above it is not filled by injection.
    Ref<WorldBattleUnitsPool> _unitsPool;

    QUOR_INJECT(BattleUnitSpawnSystem, _spawnUnitCmd, _unitSpawnedEv, _units, _teams, _healths, _moves, _punches,
                _shots, _views)
};

} // namespace Game
