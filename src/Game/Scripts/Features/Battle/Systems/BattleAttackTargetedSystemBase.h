/*
 * Drives timed attacks for whichever attack component it is instantiated with. On each run a
 * unit's attack goes through the handler of its current state, which may move it to the next:
 * ready, wind-up, cooldown and back. Derived classes supply the strike itself. A tag marks the
 * unit as busy from the start of an attack until it is ready again.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Engine.h"
#include "quorframework/Quor.h"

namespace Game {

/// The cycle of an attack: it starts when the target is in range, winds up until the animation's moment to strike,
/// and cools down. The range counts only at the start; a target that dies during the wind-up calls the attack off.
///
/// `WindUp` is the middle state of `Attack`, `SecsLeftToStrike` its timer, and `StrikeDelay` that moment of `Anim`.
template <class Attack, typename Attack::EState WindUp, float Attack::*SecsLeftToStrike, class Anim,
          float (Anim::*StrikeDelay)() const>
class BattleAttackTargetedSystemBase : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) final { _time = &initData.As<ICtxForSystems>().GetEngine().Time(); }

    void Run() final {
        for (QuorEnt ent : _attacksFilter) {
            Attack& attack = _attacks.Get(ent);
            switch (attack.State) {
            case EState::Ready: HandleReady(ent, attack); break;
            case WindUp: HandleWindUp(ent, attack); break;
            case EState::Cooldown: HandleCooldown(ent, attack); break;
            }
        }
    }

private:
    using EState = typename Attack::EState;

    virtual void Strike(QuorEnt ent, const Attack& attack, const BattleViewComp& view, QuorEnt target) = 0;

    void HandleReady(QuorEnt ent, Attack& attack) {
        const std::optional<QuorEnt> target = TryGetLivingTarget(ent);
        const BattleViewComp& view = _views.Get(ent);
        // The distance is from edge to edge: centres 5 apart with radii 1 and 1.5 leave 2.5, which
        // a Range of 2.5 still reaches.
        if (!target || view.GetDist(_views.Get(*target)) > attack.Range)
            return;

        attack.State = WindUp;
        // The interval runs from here, not from the strike: with an interval of 2 and a wind-up of
        // 0.5, about 1.5 seconds of cooldown remain.
        attack.SecsLeftToReady = attack.Interval;
        // BecomeReady takes this tag off again, so every way out of an attack has to go through
        // it, or the unit stays busy.
        _attackingTags.Add(ent);

        Anim* anim = view.TryGetUnitAnim<Anim>();
        // The delay is given for normal speed, so 0.6 at a time scale of 1.5 becomes 0.4 seconds;
        // the scale must not be 0. Without the animation the strike comes on the next run.
        attack.*SecsLeftToStrike = anim ? (anim->*StrikeDelay)() / attack.AnimTimeScale : 0;
        if (anim)
            anim->Play(attack.AnimTimeScale);
    }

    void HandleWindUp(QuorEnt ent, Attack& attack) {
        attack.*SecsLeftToStrike -= _time->Delta();
        attack.SecsLeftToReady -= _time->Delta();

        // Looked up anew on each run, since the target may have died since the last one.
        const std::optional<QuorEnt> target = TryGetLivingTarget(ent);
        const BattleViewComp& view = _views.Get(ent);
        if (!target) {
            // The time left to ready is not read in the ready state, so an attack called off costs
            // no cooldown.
            BecomeReady(ent, attack);
            if (Anim* anim = view.TryGetUnitAnim<Anim>())
                anim->Stop();
        } else if (attack.*SecsLeftToStrike <= 0) {
            Strike(ent, attack, view, *target);
            // Leaving the wind-up keeps the strike to one per attack. If the wind-up outlasted the
            // interval, the cooldown ends on the next run.
            attack.State = EState::Cooldown;
        }
    }

    void HandleCooldown(QuorEnt ent, Attack& attack) {
        attack.SecsLeftToReady -= _time->Delta();
        if (attack.SecsLeftToReady <= 0)
            BecomeReady(ent, attack);
    }

    void BecomeReady(QuorEnt ent, Attack& attack) {
        attack.State = EState::Ready;
        _attackingTags.Remove(ent);
    }

    std::optional<QuorEnt> TryGetLivingTarget(QuorEnt ent) const {
        const std::optional<QuorEnt> target = _units.Get(ent).TargetEnt;
        // TargetEnt can still name a dead entity, so this check has to come before its view is
        // read.
        return target && _ecs->IsEntAlive(*target) ? target : std::nullopt;
    }

    IQuorCompGet<BattleUnitComp> _units;
    IQuorCompGet<BattleViewComp> _views;
    IQuorCompGet<Attack> _attacks;
    IQuorCompFull<BattleAttackingTag> _attackingTags;
    QuorFilter<Attack> _attacksFilter;
    QuorEcsHandle _ecs;
    const Time* _time = nullptr;

    QUOR_INJECT(BattleAttackTargetedSystemBase, _units, _views, _attacks, _attackingTags, _attacksFilter, _ecs)
};

} // namespace Game
