/*
 * Units at zero health lose their entity at once, while the view stays in a list until its death
 * animation completes.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleUnitDeathSystem.h"

#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitDeathAnim.h"

namespace Game {

void BattleUnitDeathSystem::Run() {
    // The camp has health but no BattleUnitComp, so its events are passed over here.
    for (const BattleHealthChangedEv& ev : _healthChangedEv)
        if (_units.Has(ev.Ent) && _healths.Has(ev.Ent) && _healths.Get(ev.Ent).IsZero())
            Kill(ev.Ent);

    std::erase_if(_worldUnitsToDestroy, [](const UnitToDestroyDesc& unit) {
        const bool isCompleted = unit.Anim->IsCompleted();
        if (isCompleted)
            unit.GO->Destroy();
        return isCompleted;
    });
}

void BattleUnitDeathSystem::Kill(QuorEnt ent) {
    const BattleViewComp& view = _views.Get(ent);
    // The event takes copies of what it needs, because the entity and its components are gone by
    // the end of this method.
    _unitDeathEv.Add().Set(_teams.Get(ent).Id, view.Pos(), _units.Get(ent).DeathRewardMs);

    auto& unit = view.As<WorldBattleUnit>();
    unit.StopAllAnims();
    if (auto* anim = unit.TryGetAnim<WorldBattleUnitDeathAnim>()) {
        unit.SetHealthVisible(false);
        anim->Play();
        _worldUnitsToDestroy.push_back({anim, unit.GetObject()});
    } else {
        // With no animation to wait for, the object goes right away.
        unit.GetObject().Destroy();
    }
    _ecs->DestroyEnt(ent);
}

} // namespace Game
