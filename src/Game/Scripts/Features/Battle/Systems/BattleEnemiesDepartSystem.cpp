/*
 * Runs the enemies' retreat as a state machine. A spawn on either side starts the watch for the
 * death of the player's last unit; then a delay runs, the enemies walk back, and those that reach
 * the camp are removed and marked as unsent in BattleService. A spawn in any state returns it to
 * the watch.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleEnemiesDepartSystem.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldBattleUnitsPool.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Engine.h"

namespace Game {

void BattleEnemiesDepartSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _config = ctx.Configs().Battle;
    _world = ctx.World();
    _time = &ctx.GetEngine().Time();
}

void BattleEnemiesDepartSystem::Run() {
    if (!_unitSpawnedEv.IsEmpty()) {
        // Orders to go home are given only on entering this state, so a spawn during the delay has
        // nothing to undo.
        if (_state == EState::Returning)
            CallOffReturn();
        _state = EState::WaitAllPlayerUnitsDead;
    }

    switch (_state) {
    case EState::WaitSpawn: break;
    case EState::WaitAllPlayerUnitsDead:
        // The death event matters: without it, enemies that come out before any doll was sent
        // would turn back after the delay.
        if (!_unitDeathEv.IsEmpty() && !IsAnyPlayerUnitAlive()) {
            _state = EState::Delay;
            _delayEndTime = _time->Now() + _config->EnemiesReturnToCampDelay;
        }
        break;
    case EState::Delay:
        if (_time->Now() >= _delayEndTime)
            StartReturn();
        break;
    case EState::Returning: TakeInReturned(); break;
    }
}

bool BattleEnemiesDepartSystem::IsAnyPlayerUnitAlive() const {
    // Dead units must have left the filter by the time their death event is read, or the last one
    // would still count as alive.
    for (QuorEnt ent : _unitsFilter)
        if (_teams.Get(ent).Id == BattleTeamsHelper::PlayerId)
            return true;
    return false;
}

void BattleEnemiesDepartSystem::StartReturn() {
    _state = EState::Returning;
    // The filter covers both sides, but only enemies are left by now, as a new doll would have
    // reset the state.
    for (QuorEnt ent : _unitsFilter) {
        BattleMoveComp& move = _moves.Get(ent);
        // OrderTo also clears IsManualPosReached, which is still set from the arrival; otherwise
        // the enemy would be taken in on the next run, wherever it stood.
        move.OrderTo(_world->Loc().Battle().EnemyUnitsSpawnPos(), move.Speed);
    }
}

void BattleEnemiesDepartSystem::CallOffReturn() {
    // The new unit is among these too. A doll has no arrive tag and merely has its manual flag
    // cleared.
    for (QuorEnt ent : _unitsFilter) {
        BattleMoveComp& move = _moves.Get(ent);
        // Only reaching the arrive point ends an arrival, and until then most weapons can't touch the enemy.
        if (_arriveTags.Has(ent))
            move.OrderTo(_world->Loc().Battle().EnemyUnitsArrivePos(), _config->EnemiesArriveMoveSpeed);
        else
            move.IsManual = false;
    }
}

void BattleEnemiesDepartSystem::TakeInReturned() {
    for (QuorEnt ent : _unitsFilter) {
        if (_moves.Get(ent).IsManualPosReached) {
            // The index is read from the entity's component, so this and the return of the view
            // come before the entity is destroyed.
            _battleService->SetWaveEnemyUnspawned(_enemies.Get(ent).IdxInWave);
            _world->BattleUnits().DestroyUnit(_views.Get(ent).As<WorldBattleUnit>());
            _ecs->DestroyEnt(ent);
        }
    }
    // Also ends the retreat when the last enemy died on the way, for example from a bullet still
    // in flight.
    if (_unitsFilter.IsEmpty())
        _state = EState::WaitSpawn;
}

} // namespace Game
