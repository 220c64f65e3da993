/*
 * Swaps the attached doll's view for a closet view and marks the doll with ClosetDollComp, which
 * makes it a candidate for ClosetEquipDollSystem. It does so at start and whenever validation is
 * requested.
 */
#include "Game/Scripts/Features/Closet/Systems/ClosetDollsSystem.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/Dolls/WorldClosetDoll.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void ClosetDollsSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    // Shows a doll restored from the save, for which no validate command is needed.
    PlaceDoll();
}

void ClosetDollsSystem::Run() {
    if (!_dollsValidateCmd.IsEmpty()) {
        PlaceDoll();
        // Sent even when the closet is now empty, since a doll leaving is a change too.
        _dollsChangedEv.Add();
    }

    for (const DollLvlChangedEv& ev : _dollLvlChangedEv) {
        // Dolls elsewhere change level as well, and only those marked here are known to have a
        // WorldClosetDoll view.
        if (!_closetDolls.Has(ev.Ent))
            continue;
        const DollComp& doll = _dolls.Get(ev.Ent);
        WorldClosetDoll& view = *doll.ViewAs<WorldClosetDoll>();
        view.SetLvl(doll.Lvl);
        view.PlayLvlUpEffect();
    }
}

void ClosetDollsSystem::PlaceDoll() {
    const std::optional<QuorEnt> dollEnt = _closets.Get(_closetsFilter.GetAny()).AttachedDollEnt;
    if (!dollEnt)
        return;
    DollComp& doll = _dolls.Get(*dollEnt);
    auto& view =
        _world->Dolls().ReplaceDoll<WorldClosetDoll>(doll.View, *dollEnt, _world->Loc().Closet().DollEnterPos());
    doll.View = view;
    // The doll may already be marked if validation comes again while it stays.
    _closetDolls.AddOrGet(*dollEnt);
    view.SetLvl(doll.Lvl);
}

} // namespace Game
