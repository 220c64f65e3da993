/*
 * Tells the dorm UI whether a merge is possible. It uses the same pair search as the merge itself,
 * so both agree on what a pair is, and repeats it only after events that could change the answer.
 */
#include "Game/Scripts/Features/Dorm/Systems/WorldDormAutoMergeSystem.h"

#include "Game/Scripts/Features/Dorm/DormMergePair.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void WorldDormAutoMergeSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    UpdateReady();
}

void WorldDormAutoMergeSystem::Run() {
    if (!_locChangedEv.IsEmpty() || !_dollsChangedEv.IsEmpty() || HasDormDollRisen())
        UpdateReady();
}

void WorldDormAutoMergeSystem::UpdateReady() {
    const auto pair = DormMergePair::Find(_dormDollsFilter, _dolls, _locService->Loc().Doll->MaxLvl());
    _world->Loc().Dorm().UI().SetAutoMergeReady(pair.has_value());
}

bool WorldDormAutoMergeSystem::HasDormDollRisen() const {
    // The search covers dorm dolls alone, so a rise elsewhere cannot change its result.
    for (const DollLvlChangedEv& ev : _dollLvlChangedEv)
        if (_dormDolls.Has(ev.Ent))
            return true;
    return false;
}

} // namespace Game
