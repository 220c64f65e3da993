/*
 * Checks at intervals whether a dorm doll has touched an equal one for long enough, and merges the
 * first such pair. Contacts come from the dolls' views, oldest first, and the search uses up those
 * that are of no use.
 */
#include "Game/Scripts/Features/Dorm/Systems/DormAutoMergeOnCollideSystem.h"

#include "Game/Scripts/Configs/ConfigDoll.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "engine/Engine.h"

namespace Game {

void DormAutoMergeOnCollideSystem::Init(IQuorSystemsInitData& initData) {
    const auto& ctx = initData.As<ICtxForSystems>();
    _configDoll = ctx.Configs().Doll;
    _worldDolls = ctx.World().Dolls();
    _time = &ctx.GetEngine().Time();
}

void DormAutoMergeOnCollideSystem::Run() {
    if (_tutorialService->IsAutoMergeOnCollideDisabled())
        return;
    _secsBeforeCheck -= _time->Delta();
    if (_secsBeforeCheck > 0)
        return;
    _secsBeforeCheck = _configDoll->AutoMergeOnCollideInterval;

    for (QuorEnt dollEnt : _dormDollsFilter) {
        const std::optional<QuorEnt> partnerEnt = FindPartner(_dolls.Get(dollEnt));
        if (!partnerEnt)
            continue;
        // The partner leaves the dorm's list before Merge destroys its entity, so the list keeps
        // no dead doll.
        std::erase(_dorms.Get(_dormsFilter.GetAny()).AttachedDollsEnts, *partnerEnt);
        _dollsValidateCmd.Add();
        DollsHelper::Merge(dollEnt, *partnerEnt, _ecs, _dolls, *_worldDolls, _dollLvlChangedEv);
        // Contacts that were useless at the old level may match the new one.
        _dolls.Get(dollEnt).ViewAs<WorldDormDoll>()->ForceUpdateCollidedDolls();
        // Another pair may be due as well.
        _secsBeforeCheck = 0;
        // Merge has destroyed a doll that the filter was listing, so the loop must not go on.
        return;
    }
}

std::optional<QuorEnt> DormAutoMergeOnCollideSystem::FindPartner(const DollComp& doll) const {
    if (doll.Lvl >= _locService->Loc().Doll->MaxLvl())
        return {};
    WorldDormDoll& view = *doll.ViewAs<WorldDormDoll>();
    while (const Ref<WorldDormDoll> other = view.OldestCollidedDoll()) {
        // The oldest contact is too young, so the later ones are too. It stays queued to ripen:
        // with 0.5 required, one of 0.3 waits.
        if (_time->Now() - view.OldestCollisionTime() < _configDoll->AutoMergeOnCollideReqDur)
            break;
        if (_dormDolls.Has(other->Ent()) && _dolls.Get(other->Ent()).Lvl == doll.Lvl)
            return other->Ent();
        // Old enough, but of another level or no longer tagged as a dorm doll, such as one being
        // carried.
        view.PopOldestCollidedDoll();
    }
    return {};
}

} // namespace Game
