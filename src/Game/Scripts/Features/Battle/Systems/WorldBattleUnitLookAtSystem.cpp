/*
 * Sets the facing of every unit's view on each run.
 */
#include "Game/Scripts/Features/Battle/Systems/WorldBattleUnitLookAtSystem.h"

namespace Game {

void WorldBattleUnitLookAtSystem::Run() {
    for (QuorEnt ent : _unitsFilter) {
        const BattleViewComp& view = _views.Get(ent);
        const std::optional<QuorEnt> target = _units.Get(ent).TargetEnt;
        // A target counts only while it has a view. Equal x, or a last move straight up or down,
        // faces left.
        const bool isRight =
            _views.Has(target) ? view.Pos().x < _views.Get(target).Pos().x : _moves.Get(ent).LastMoveDir.x > 0;
        view.As<WorldBattleUnit>().SetLookAt(isRight);
    }
}

} // namespace Game
