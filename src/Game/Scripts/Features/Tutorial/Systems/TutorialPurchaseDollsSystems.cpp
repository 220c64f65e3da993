/*
 * Starts only if the dorm lacks two level 1 dolls, has room and the price is finite, then gives
 * the player enough money for two.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialPurchaseDollsSystems.h"

#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

TutorialStepSystem::EVerdict TutorialPurchaseDollsSystem::Assess() {
    if (TryFindTwoNewDolls())
        return EVerdict::Skip;
    if (IsDormFull())
        return SkipImpossible("dorm is full");
    return IsDollPriceless() ? SkipImpossible("dolls are beyond any price") : EVerdict::Start;
}

void TutorialPurchaseDollsSystem::Begin() {
    _tutorialService->DisableAutoMergeOnCollide();
    _tutorialService->ForceDollSpawnPos();
    Highlight(Loc().Dorm().UI().TutorialPurchaseSingleBtn());
    TopUpForDolls(2, _msChangedEv);
}

bool TutorialPurchaseDollsSystem::Advance() {
    if (!_dormDollsChangedEv.IsEmpty()) {
        // Flips the side after a run with a dorm change, so the next doll lands opposite.
        _tutorialService->ChangeForcedDollSpawnPos();
        // In a full dorm no pair could be completed by buying.
        if (TryFindTwoNewDolls() || IsDormFull())
            return true;
    }
    KeepDollAffordable(_msChangedEv);
    return false;
}

} // namespace Game
