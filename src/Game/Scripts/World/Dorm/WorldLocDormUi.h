/*
 * Gathers the dorm's purchase and auto-merge buttons, its doll counter and the tutorial's locks
 * behind one component. Costs, states and counts come in through the setters, and clicks go out
 * through the two command writers. Init has to run before the first click, since it binds the
 * writers and sets the handlers.
 */
#pragma once

#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/UI/Tutorial/UiTutorialElement.h"
#include "Game/Scripts/World/Dorm/WorldLocDormUiPurchaseBtn.h"
#include "quorframework/Pools/QuorPoolHandles.h"

namespace Game {

class ICtxForWorld;

/// The dorm's three buttons and its doll counter. The buttons write their commands however they look.
class WorldLocDormUi final : public Component {
public:
    using EState = WorldLocDormUiPurchaseBtn::EState;

    void Init(ICtxForWorld& ctx);

    // Costs and states go straight on to the buttons; nothing is kept here.
    void SetPurchaseSingleCost(float costMs) { _purchaseSingleBtn->SetCost(costMs); }
    void SetPurchaseMaxCost(float costMs) { _purchaseMaxBtn->SetCost(costMs); }
    void SetPurchaseSingleBtnState(EState state) { _purchaseSingleBtn->SetState(state); }
    void SetPurchaseMaxBtnState(EState state) { _purchaseMaxBtn->SetState(state); }
    void SetAutoMergeReady(bool isReady);
    void SetDormDollsCount(int alive, int max);

    // The single purchase has an element like the other two buttons, but no method to lock it.
    UiTutorialElement& TutorialPurchaseSingleBtn() const { return *_tutorialPurchaseSingleBtn; }
    UiTutorialElement& TutorialPurchaseMaxBtn() const { return *_tutorialPurchaseMaxBtn; }
    UiTutorialElement& TutorialAutoMergeBtn() const { return *_tutorialAutoMergeBtn; }
    /// These two put a padlock in the button's place.
    void TutorialSetPurchaseMaxLocked(bool isLocked);
    void TutorialSetAutoMergeLocked(bool isLocked);

private:
    Ref<WorldLocDormUiPurchaseBtn> _purchaseSingleBtn;
    Ref<WorldLocDormUiPurchaseBtn> _purchaseMaxBtn;
    Ref<UiButton> _autoMergeBtn;
    // SetAutoMergeReady activates one of this pair and deactivates the other.
    Ref<SceneObject> _autoMergeNotReadyGO;
    Ref<SceneObject> _autoMergeReadyGO;
    Ref<TextLabel> _dormDollsCountText;
    Ref<UiTutorialElement> _tutorialPurchaseSingleBtn;
    Ref<SceneObject> _tutorialPurchaseMaxLockedGO;
    // Locking deactivates this element's whole object, not just its click.
    Ref<UiTutorialElement> _tutorialPurchaseMaxBtn;
    Ref<SceneObject> _tutorialAutoMergeLockedGO;
    Ref<UiTutorialElement> _tutorialAutoMergeBtn;
    // Both writers are left out of CORE_FIELDS, because Init fills them from the pools. The click
    // handlers reach them through this component.
    IQuorSignalWrite<DormPurchaseDollCmd> _purchaseCmd;
    IQuorSignalWrite<DormAutoMergeCmd> _autoMergeCmd;

    CORE_FIELDS(WorldLocDormUi, _purchaseSingleBtn, _purchaseMaxBtn, _autoMergeBtn, _autoMergeNotReadyGO,
                _autoMergeReadyGO, _dormDollsCountText, _tutorialPurchaseSingleBtn, _tutorialPurchaseMaxLockedGO,
                _tutorialPurchaseMaxBtn, _tutorialAutoMergeLockedGO, _tutorialAutoMergeBtn)
};

} // namespace Game
