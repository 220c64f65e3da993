/*
 * Each run moves every unit that has a BattleMoveComp and is not attacking. A manual order takes
 * precedence over the unit's target, and both ways share MakeStep, which sets the position and
 * tells whether the step covered the remaining distance. The result becomes the idle flag, which
 * other systems read and the move animation follows.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleMoveSystem.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitMoveAnim.h"
#include "engine/Engine.h"

namespace Game {

void BattleMoveSystem::Init(IQuorSystemsInitData& initData) {
    _time = &initData.As<ICtxForSystems>().GetEngine().Time();
}

void BattleMoveSystem::Run() {
    for (QuorEnt ent : _walkersFilter) {
        BattleMoveComp& move = _moves.Get(ent);
        BattleViewComp& view = _views.Get(ent);
        const bool isIdle = !(move.IsManual ? MoveByManual(move, view) : MoveByUnitTarget(ent, move, view));
        // The animation is told only when the state changes, not on each frame.
        if (isIdle != move.IsIdle)
            SetIdle(move, view, isIdle);
    }
}

bool BattleMoveSystem::MoveByUnitTarget(QuorEnt unit, BattleMoveComp& move, BattleViewComp& view) const {
    const std::optional<QuorEnt> targetEnt = _units.Get(unit).TargetEnt;
    // The target may have died since it was picked, so it is checked before its view is read.
    if (!targetEnt || !_ecs->IsEntAlive(*targetEnt))
        return false;

    const BattleViewComp& target = _views.Get(*targetEnt);
    const float dist = view.GetDist(target);
    // Range is tested before the step, and the step is not cut at the range's edge. With a
    // DesiredDist of 2, a unit at 2.1 still takes its full step.
    if (dist <= move.DesiredDist)
        return false;
    return MakeStep(move, view, target.Pos(), dist) != EStep::Last;
}

bool BattleMoveSystem::MoveByManual(BattleMoveComp& move, BattleViewComp& view) const {
    const float dist = Distance(view.Pos(), move.ManualPos);
    // This is written on each step, so it goes back to false if ManualPos is moved away.
    move.IsManualPosReached = MakeStep(move, view, move.ManualPos, dist) == EStep::Last;
    return !move.IsManualPosReached;
}

BattleMoveSystem::EStep BattleMoveSystem::MakeStep(BattleMoveComp& move, BattleViewComp& view, Vector2 targetPos,
                                                   float distToTarget) const {
    const float fullStep = (move.IsManual ? move.ManualSpeed : move.Speed) * _time->Delta();
    move.LastMoveDir = Normalized(targetPos - view.Pos());
    // The step is capped so that the unit can't overshoot. At speed 3 and a delta of 0.02 a full
    // step is 0.06; with 0.05 to go it moves 0.05 and reports Last.
    view.SetPos(view.Pos() + move.LastMoveDir * std::min(fullStep, distToTarget));
    return distToTarget <= fullStep ? EStep::Last : EStep::OnTheWay;
}

void BattleMoveSystem::SetIdle(BattleMoveComp& move, const BattleViewComp& view, bool isIdle) const {
    move.IsIdle = isIdle;
    if (auto* anim = view.TryGetUnitAnim<WorldBattleUnitMoveAnim>())
        anim->SetIdle(isIdle, 1, move.MoveAnimTimeScale);
}

} // namespace Game
