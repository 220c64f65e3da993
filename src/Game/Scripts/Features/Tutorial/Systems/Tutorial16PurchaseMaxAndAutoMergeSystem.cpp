/*
 * Teaches two buttons in turn: buying many dolls, then merging them. Begin enters the purchase
 * state or, with a full dorm, goes straight to merging, and Advance moves on after a purchase.
 * EnterMergeDolls unlocks the merge button only when its turn comes.
 */
#include "Game/Scripts/Features/Tutorial/Systems/Tutorial16PurchaseMaxAndAutoMergeSystem.h"

#include "Game/Scripts/Features/Dorm/DormMergePair.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

TutorialStepSystem::EVerdict Tutorial16PurchaseMaxAndAutoMergeSystem::Assess() {
    // A doll in the player's hand may yet fill the dorm.
    if (IsDollDragged())
        return EVerdict::Wait;
    // A pair is reason enough to start even with a full dorm, where Begin goes straight to
    // merging.
    if (HasPairToMerge())
        return EVerdict::Start;
    if (IsDollPriceless())
        return SkipImpossible("dolls are beyond any price");
    // A full dorm without a pair leaves nothing to buy and nothing to merge.
    return IsDormFull() ? EVerdict::Skip : EVerdict::Start;
}

void Tutorial16PurchaseMaxAndAutoMergeSystem::Begin() {
    _tutorialService->DisableAutoMergeOnCollide();
    Loc().Dorm().UI().TutorialSetPurchaseMaxLocked(false);
    if (IsDormFull()) {
        EnterMergeDolls();
        return;
    }
    _state = EState::PurchaseDolls;
    Highlight(Loc().Dorm().UI().TutorialPurchaseMaxBtn());
    TopUpForDolls(2, _msChangedEv);
}

bool Tutorial16PurchaseMaxAndAutoMergeSystem::Advance() {
    if (_state == EState::PurchaseDolls) {
        if (_dollPurchasedEv.IsEmpty()) {
            KeepDollAffordable(_msChangedEv);
            return false;
        }
        EnterMergeDolls();
    }
    // Reached in the same run as the purchase. Without a pair the button has nothing to merge, so
    // the step ends instead of waiting for a merge signal.
    return !_autoMergeDoneEv.IsEmpty() || !HasPairToMerge();
}

void Tutorial16PurchaseMaxAndAutoMergeSystem::SetControlsLocked(bool isLocked) {
    Loc().Dorm().UI().TutorialSetPurchaseMaxLocked(isLocked);
    Loc().Dorm().UI().TutorialSetAutoMergeLocked(isLocked);
}

void Tutorial16PurchaseMaxAndAutoMergeSystem::EnterMergeDolls() {
    _state = EState::MergeDolls;
    ClearHighlights();
    Loc().Dorm().UI().TutorialSetAutoMergeLocked(false);
    Highlight(Loc().Dorm().UI().TutorialAutoMergeBtn());
    LogState("MergeDolls");
}

bool Tutorial16PurchaseMaxAndAutoMergeSystem::HasPairToMerge() const {
    return DormMergePair::Find(_dormDollsFilter, _dolls, _locService->Loc().Doll->MaxLvl()).has_value();
}

} // namespace Game
