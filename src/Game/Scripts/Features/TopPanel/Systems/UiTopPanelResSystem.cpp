/*
 * Rebuilds the top panel's resource counters at the start and after a change of location, and
 * otherwise rewrites just the counts named by change signals.
 */
#include "Game/Scripts/Features/TopPanel/Systems/UiTopPanelResSystem.h"

#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/TopPanel/UiTopPanel.h"
#include "Game/Scripts/UI/UiCtx.h"

namespace Game {

void UiTopPanelResSystem::Init(IQuorSystemsInitData& initData) {
    _panel = initData.As<ICtxForSystems>().Ui().Get<UiTopPanel>();
    UpdateResTypes();
}

void UiTopPanelResSystem::Run() {
    // The types go first, so that the counts below land on the new location's counters.
    if (!_locChangedEv.IsEmpty())
        UpdateResTypes();
    for (const ResChangedEv& ev : _resChangedEv)
        _panel->SetResCount(ev.Type, _resService->GetCount(ev.Type));
}

void UiTopPanelResSystem::UpdateResTypes() {
    _panel->SetResTypes(_resService->ResTypesOnLoc());
    for (const Asset<ConfigResType> type : _resService->ResTypesOnLoc())
        _panel->SetResCount(type, _resService->GetCount(type));
}

} // namespace Game
