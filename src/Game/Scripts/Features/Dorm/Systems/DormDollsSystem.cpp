/*
 * Keeps the dorm's attached list and its dolls in the world in step. A validate command makes it
 * take in each listed doll that lacks the dorm marker, and then announce the change. Level events
 * update views that already exist.
 */
#include "Game/Scripts/Features/Dorm/Systems/DormDollsSystem.h"

#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Engine.h"
#include "engine/Scene/SceneObject.h"

namespace Game {

void DormDollsSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    // Needs the dorm entity, which DormSetupSystem creates in its own Init.
    ValidateDolls();
}

void DormDollsSystem::Run() {
    // Validation goes first, so a doll that arrived and levelled up in the same run has its dorm
    // view before the loop below.
    if (!_dollsValidateCmd.IsEmpty()) {
        ValidateDolls();
        // Raised even when no doll was new, since a merge asks for this check after removing one.
        _dollsChangedEv.Add();
    }

    for (const DollLvlChangedEv& ev : _dollLvlChangedEv) {
        // The marker is what makes the cast below valid.
        if (!_dormDolls.Has(ev.Ent))
            continue;
        const DollComp& doll = _dolls.Get(ev.Ent);
        WorldDormDoll& view = *doll.ViewAs<WorldDormDoll>();
        view.SetLvl(doll.Lvl);
        view.PlayLvlUpEffect();
    }
}

// Only adds: a doll that has left the list is not touched here.
void DormDollsSystem::ValidateDolls() {
    for (QuorEnt dollEnt : _dorms.Get(_dormsFilter.GetAny()).AttachedDollsEnts)
        if (!_dormDolls.Has(dollEnt))
            TakeIn(dollEnt);
}

// A doll dropped into the dorm falls from where it was let go, upright; any other tumbles in from a spawn point.
void DormDollsSystem::TakeIn(QuorEnt dollEnt) {
    DollComp& doll = _dolls.Get(dollEnt);
    const bool isDropped = doll.View && _world->Loc().Dorm().IsPosInDragBounds(doll.View->Position());
    const Vector2 pos = isDropped ? doll.View->Position() : PickSpawnPos();
    const int degrees = isDropped ? 0 : _world->GetEngine().Random().Range(0, 360);

    // The old view is given up here, so its position has to be read before.
    WorldDormDoll& view = _world->Dolls().ReplaceDoll<WorldDormDoll>(doll.View, dollEnt, pos);
    view.GO().SetRotation(static_cast<float>(degrees));
    view.SetLvl(doll.Lvl);
    doll.View = view;
    _dormDolls.Add(dollEnt);
}

Vector2 DormDollsSystem::PickSpawnPos() const {
    const WorldLocDorm& dorm = _world->Loc().Dorm();
    if (!_tutorialService->IsDollSpawnPosForced())
        return dorm.GenerateDollSpawnPos();
    return _tutorialService->IsDollSpawnPosForcedToRight() ? dorm.GetDollRightSpawnPos() : dorm.GetDollLeftSpawnPos();
}

} // namespace Game
