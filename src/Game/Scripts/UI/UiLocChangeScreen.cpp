#include "Game/Scripts/UI/UiLocChangeScreen.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(UiLocChangeScreen)

void UiLocChangeScreen::Init(ICtxForUi& ctx) {
    ctx.QuorPools().Get(_locChangeCmd);
    ctx.QuorPools().Get(_screenHideCmd);
    _nextBtn->UpdateOnClick([this] { GoToNextLoc(); });
}

void UiLocChangeScreen::OnPreShow() {
    _nextBtn->SetInteractable(true);
    _celebrationGO->SetActive(true);
}

void UiLocChangeScreen::OnPreHide() {
    _celebrationGO->SetActive(false);
}

void UiLocChangeScreen::GoToNextLoc() {
    // The screen stays for one more frame, in which a second finger would skip a whole location.
    _nextBtn->SetInteractable(false);
    _locChangeCmd.Add();
    _screenHideCmd.AddNf().Set<UiLocChangeScreen>();
}

} // namespace Game
