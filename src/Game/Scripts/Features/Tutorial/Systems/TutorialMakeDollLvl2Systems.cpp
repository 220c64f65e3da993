/*
 * Leads the player to a merged doll in two stages: buying until two new dolls are there, then
 * dragging one onto the other. Begin leaves out the purchase when a pair is there already.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialMakeDollLvl2Systems.h"

#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void TutorialMakeDollLvl2System::Begin() {
    if (const auto dolls = TryFindTwoNewDolls())
        EnterMergeDolls(*dolls);
    else
        EnterPurchaseDolls();
}

bool TutorialMakeDollLvl2System::Advance() {
    if (!_dollLvlChangedEv.IsEmpty() && HasMergedDoll())
        return true;

    if (_state == EState::PurchaseDolls && !_dormDollsChangedEv.IsEmpty()) {
        _tutorialService->ChangeForcedDollSpawnPos();
        if (const auto dolls = TryFindTwoNewDolls())
            EnterMergeDolls(*dolls);
    }

    // The state is read again because the block above may have just changed it; the merge hint
    // then starts in this same run.
    if (_state == EState::PurchaseDolls)
        KeepDollAffordable(_msChangedEv);
    else
        HintMerge();
    return false;
}

void TutorialMakeDollLvl2System::EnterPurchaseDolls() {
    _state = EState::PurchaseDolls;
    _tutorialService->ForceDollSpawnPos();
    Highlight(Loc().Dorm().UI().TutorialPurchaseSingleBtn());
    TopUpForDolls(2, _msChangedEv);
    LogState("PurchaseDolls");
}

void TutorialMakeDollLvl2System::EnterMergeDolls(TutorialHelper::DollPair dolls) {
    _state = EState::MergeDolls;
    _tutorialService->UnForceDollSpawnPos();
    // Has to come before TeachMerge, whose highlights it would otherwise remove.
    ClearHighlights();
    TeachMerge(dolls);
    if (_touchMerge == ETouchMerge::Disabled)
        _tutorialService->DisableAutoMergeOnCollide();
    LogState("MergeDolls");
}

bool TutorialMakeDollLvl2System::HasMergedDoll() const {
    const std::optional<QuorEnt> best = TutorialHelper::TryFindDollWithMaxLvl(_dolls, _dormDollsFilter);
    // The best doll speaks for the whole dorm: at level 1, none there is merged. An empty dorm
    // counts as not merged.
    return best && _dolls.Get(*best).Lvl > 1;
}

} // namespace Game
