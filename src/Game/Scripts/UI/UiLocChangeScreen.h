#pragma once

#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/UI/UiScreen.h"
#include "quorframework/Pools/QuorPoolsContext.h"
#include "uikit/Buttons/UiButton.h"
#include "uikit/Screens/ScreenSignals.h"

namespace Game {

/// Celebrates the fall of the enemy camp, and leads on to the next location.
class UiLocChangeScreen final : public UiScreen {
public:
    void Init(ICtxForUi& ctx) override;

private:
    void OnPreShow() override;
    void OnPreHide() override;
    void GoToNextLoc();

    Ref<UiButton> _nextBtn;
    /// Active only while the screen is shown, so that its clips and confetti start with it.
    Ref<SceneObject> _celebrationGO;
    IQuorSignalWrite<LocChangeCmd> _locChangeCmd;
    IQuorNfSignalWrite<ScreenHideCmd> _screenHideCmd;

    CORE_DERIVED_FIELDS(UiLocChangeScreen, UiScreen, _nextBtn, _celebrationGO)
};

} // namespace Game
