/*
 * Answers a command by merging pairs one at a time until the search finds none, then signals once
 * that it is done. Before each merge the absorbed doll leaves the dorm's list and a dorm check is
 * requested.
 */
#include "Game/Scripts/Features/Dorm/Systems/DormAutoMergeSystem.h"

#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Dorm/DormMergePair.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/WorldCtx.h"

namespace Game {

void DormAutoMergeSystem::Init(IQuorSystemsInitData& initData) {
    _worldDolls = initData.As<ICtxForSystems>().World().Dolls();
}

void DormAutoMergeSystem::Run() {
    if (_autoMergeCmd.IsEmpty())
        return;
    bool hasMerged = false;
    // The search starts afresh after each merge, so a keeper can be paired again.
    while (TryMergePair())
        hasMerged = true;
    if (hasMerged)
        _doneEv.Add();
}

bool DormAutoMergeSystem::TryMergePair() {
    const auto pair = DormMergePair::Find(_dormDollsFilter, _dolls, _locService->Loc().Doll->MaxLvl());
    if (!pair)
        return false;
    // Merge is not handed the dorm component, so the list has to be trimmed here.
    std::erase(_dorms.Get(_dormsFilter.GetAny()).AttachedDollsEnts, pair->OtherEnt);
    _dollsValidateCmd.Add();
    DollsHelper::Merge(pair->KeeperEnt, pair->OtherEnt, _ecs, _dolls, *_worldDolls, _dollLvlChangedEv);
    return true;
}

} // namespace Game
