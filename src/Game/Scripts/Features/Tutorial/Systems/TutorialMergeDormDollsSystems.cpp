/*
 * Skips the step if the dorm already has a level 2 doll or lacks two level 1 dolls; otherwise
 * shows it until a doll level change is signalled.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialMergeDormDollsSystems.h"

namespace Game {

TutorialStepSystem::EVerdict TutorialMergeDormDollsSystem::AssessDolls() {
    if (TutorialHelper::TryFindDollWithLvl(2, _dolls, _dormDollsFilter))
        return EVerdict::Skip;
    return TryFindTwoNewDolls() ? EVerdict::Start : SkipImpossible("no dolls to merge");
}

void TutorialMergeDormDollsSystem::Begin() {
    // Begin runs right after the verdict, so the pair found there still exists.
    TeachMerge(TryFindTwoNewDolls().value());
    _tutorialService->DisableAutoMergeOnCollide();
}

bool TutorialMergeDormDollsSystem::Advance() {
    if (!_dollLvlChangedEv.IsEmpty())
        return true;
    HintMerge();
    return false;
}

} // namespace Game
