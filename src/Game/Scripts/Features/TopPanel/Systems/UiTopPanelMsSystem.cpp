/*
 * Shows the money balance on the top panel. Init fills the panel before asking for it to be shown,
 * and Run rewrites the balance after a change of money or location.
 */
#include "Game/Scripts/Features/TopPanel/Systems/UiTopPanelMsSystem.h"

#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/TopPanel/UiTopPanel.h"
#include "Game/Scripts/UI/UiCtx.h"

namespace Game {

void UiTopPanelMsSystem::Init(IQuorSystemsInitData& initData) {
    _panel = initData.As<ICtxForSystems>().Ui().Get<UiTopPanel>();
    _panel->SetMs(_moneyService->Ms());
    _screenShowCmd.AddNf().Set<UiTopPanel>(false);
}

void UiTopPanelMsSystem::Run() {
    if (!_locChangedEv.IsEmpty() || !_msChangedEv.IsEmpty())
        _panel->SetMs(_moneyService->Ms());
}

} // namespace Game
