/*
 * Keeps the camp's view in step with its health and plays out its fall. At zero health the entity
 * is destroyed at once, while the animation goes on in the view; when it completes, the location
 * change screen is requested. A flag carries the fall from one run to the next, since there is no
 * entity left to ask.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleEnemyCampSystem.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/UiLocChangeScreen.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/Battle/WorldLocEnemyCamp.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void BattleEnemyCampSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    // A camp entity must exist by now. One that is already at zero health starts its fall here.
    UpdateCamp(_campsFilter.GetAny());
}

void BattleEnemyCampSystem::Run() {
    if (!_locChangedEv.IsEmpty()) {
        // A fall that was still playing went with its location.
        _isDestroying = false;
        UpdateCamp(_campsFilter.GetAny());
    }

    for (const BattleHealthChangedEv& ev : _healthChangedEv) {
        if (_camps.Has(ev.Ent)) {
            CampView().DamageAnim().Play();
            UpdateCamp(ev.Ent);
            // One pass is enough, as UpdateCamp reads the current health and not the event's
            // delta, and it may just have destroyed this entity.
            break;
        }
    }

    if (_isDestroying && CampView().IsDestroyAnimCompleted()) {
        // Cleared so that the screen is requested once per fall.
        _isDestroying = false;
        _screenShowCmd.AddNf().Set<UiLocChangeScreen>(true);
    }
}

void BattleEnemyCampSystem::UpdateCamp(QuorEnt camp) {
    const BattleHealthComp& health = _healths.Get(camp);
    // Comes before the zero check, so that the view also gets the final health.
    CampView().SetHealth(health.Curr, health.Max);
    if (!health.IsZero())
        return;

    _isDestroying = true;
    CampView().PlayDestroyAnim();
    _ecs->DestroyEnt(camp);
}

WorldLocEnemyCamp& BattleEnemyCampSystem::CampView() const {
    return _world->Loc().Battle().EnemyCamp();
}

} // namespace Game
