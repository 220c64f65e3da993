/*
 * Keeps the doll that a drag step is about and shows the gesture for it. StartWith or TeachMerge
 * stores the doll, the Teach methods permit the drag, and Hint then follows what the player does,
 * run by run. A doll can vanish or change its view between runs, so views are looked up afresh and
 * not stored.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragStepSystem.h"

#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialOverlay.h"

namespace Game {

TutorialStepSystem::EVerdict TutorialDragStepSystem::StartWith(std::optional<QuorEnt> dollEnt,
                                                               std::string_view reasonWithout) {
    if (!dollEnt)
        return SkipImpossible(reasonWithout);
    _dollEnt = *dollEnt;
    return EVerdict::Start;
}

TutorialStepSystem::EVerdict TutorialDragStepSystem::StartWithBestDoll() {
    return StartWith(TutorialHelper::TryFindDollWithMaxLvl(_dolls, _dormDollsFilter), "no dolls");
}

void TutorialDragStepSystem::TeachDrag() {
    Allow(_dollEnt);
    _tutorialService->DisableAutoMergeOnCollide();
}

void TutorialDragStepSystem::TeachMerge(TutorialHelper::DollPair dolls) {
    // Both dolls come from the caller, so a merge needs no StartWith before it.
    std::tie(_dollEnt, _partnerEnt) = dolls;
    for (const QuorEnt ent : {_dollEnt, _partnerEnt}) {
        Allow(ent);
        _tutorialService->AllowMergeOnDrag(ent);
    }
}

void TutorialDragStepSystem::HintMerge() {
    if (const WorldDormDoll* partner = FindDormView(_partnerEnt))
        Hint(partner->Position(), partner->IsRbIdle());
}

void TutorialDragStepSystem::Hint(Vector2 to, bool isTargetIdle) {
    // Comes before the returns below, which would otherwise leave the hand moving while the doll
    // is being dragged.
    if (!_dragStartedEv.IsEmpty())
        Overlay().StopDragAnim();

    const WorldDormDoll* doll = FindDormView(_dollEnt);
    if (!doll || IsDollDragged())
        return;
    // A doll taken back out of the closet has a new view.
    Highlight(doll->Tutorial());
    // The positions are handed over once, when the animation starts, so both ends must be at rest
    // by then.
    if (!Overlay().IsDragAnimPlaying() && doll->IsRbIdle() && isTargetIdle)
        Overlay().PlayDragAnim(doll->Position(), to, false);
}

WorldDormDoll* TutorialDragStepSystem::FindDormView(QuorEnt dollEnt) const {
    // The entity is checked first, as a dead one has no component to read. The cast gives null for
    // a view of another class, such as WorldMineDoll.
    return _ecs->IsEntAlive(dollEnt) ? dynamic_cast<WorldDormDoll*>(_dolls.Get(dollEnt).View.Get()) : nullptr;
}

void TutorialDragStepSystem::Allow(QuorEnt dollEnt) {
    _tutorialService->AllowDollDrag(dollEnt);
    Highlight(_dolls.Get(dollEnt).ViewAs<WorldDormDoll>()->Tutorial());
}

} // namespace Game
