/*
 * Turns clicks on the dorm's buttons into commands, and switches the objects that show their
 * state. Init binds both command writers before it sets the handlers that use them.
 */
#include "Game/Scripts/World/Dorm/WorldLocDormUi.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Scene/ComponentType.h"
#include "quorframework/Pools/QuorPoolsContext.h"

namespace Game {

LOOM_COMPONENT(WorldLocDormUi)

void WorldLocDormUi::Init(ICtxForWorld& ctx) {
    ctx.QuorPools().Get(_purchaseCmd);
    ctx.QuorPools().Get(_autoMergeCmd);
    // Both purchase buttons write the same command; the flag is false for a single purchase and
    // true for the maximum.
    _purchaseSingleBtn->Init([this] { _purchaseCmd.Add().Set(false); });
    _purchaseMaxBtn->Init([this] { _purchaseCmd.Add().Set(true); });
    _autoMergeBtn->UpdateOnClick([this] { _autoMergeCmd.Add(); });
}

void WorldLocDormUi::SetAutoMergeReady(bool isReady) {
    _autoMergeReadyGO->SetActive(isReady);
    _autoMergeNotReadyGO->SetActive(!isReady);
}

void WorldLocDormUi::SetDormDollsCount(int alive, int max) {
    // For example, 3 alive of at most 12 reads "3/12".
    _dormDollsCountText->SetText(fmt::format("{}/{}", alive, max));
}

void WorldLocDormUi::TutorialSetPurchaseMaxLocked(bool isLocked) {
    // The padlock and the button get opposite states, so one of them is active and the other is
    // not.
    _tutorialPurchaseMaxLockedGO->SetActive(isLocked);
    _tutorialPurchaseMaxBtn->GetObject().SetActive(!isLocked);
}

void WorldLocDormUi::TutorialSetAutoMergeLocked(bool isLocked) {
    _tutorialAutoMergeLockedGO->SetActive(isLocked);
    _tutorialAutoMergeBtn->GetObject().SetActive(!isLocked);
}

} // namespace Game
