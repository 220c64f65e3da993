/*
 * Each damage command lowers its receiver's health and raises a change event. The hit is shown
 * only if the receiver's view is a WorldBattleUnit.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleHealthSystem.h"

#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitDamageAnim.h"

namespace Game {

void BattleHealthSystem::Run() {
    for (const BattleDamageCmd& cmd : _damageCmd) {
        if (!_healths.Has(cmd.ReceiverEnt))
            continue;

        BattleHealthComp& health = _healths.Get(cmd.ReceiverEnt);
        const float damage = cmd.SenderDamage * health.DefenceMult;
        // Health stops at 0, but the event carries the full scaled damage. With 5 health and a
        // DefenceMult of 0.5, 12 damage leaves 0 and reports 6.
        health.Curr = std::max(health.Curr - damage, 0.f);
        _healthChangedEv.Add().Set(cmd.ReceiverEnt, damage);
        if (_views.Has(cmd.ReceiverEnt))
            ShowHit(_views.Get(cmd.ReceiverEnt), health);
    }
}

void BattleHealthSystem::ShowHit(const BattleViewComp& view, const BattleHealthComp& health) const {
    auto* unit = view.TryAs<WorldBattleUnit>();
    if (!unit)
        return;
    unit->SetHealth(health.Curr, health.Max);
    if (auto* anim = unit->TryGetAnim<WorldBattleUnitDamageAnim>())
        anim->Play();
}

} // namespace Game
