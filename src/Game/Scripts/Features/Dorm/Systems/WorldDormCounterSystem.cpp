/*
 * Writes the number of attached dolls and the dorm's limit to the UI, at start and after each
 * change of dolls or location.
 */
#include "Game/Scripts/Features/Dorm/Systems/WorldDormCounterSystem.h"

#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void WorldDormCounterSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    UpdateCounter();
}

void WorldDormCounterSystem::Run() {
    if (!_dollsChangedEv.IsEmpty() || !_locChangedEv.IsEmpty())
        UpdateCounter();
}

void WorldDormCounterSystem::UpdateCounter() {
    // A doll being dragged is not counted here, though it can still hold a place for the buy
    // buttons.
    const int count = Count(_dorms.Get(_dormsFilter.GetAny()).AttachedDollsEnts);
    _world->Loc().Dorm().UI().SetDormDollsCount(count, _dormService->DormDollsMaxCount());
}

} // namespace Game
