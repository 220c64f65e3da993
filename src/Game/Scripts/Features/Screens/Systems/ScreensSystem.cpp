/*
 * Gives the screens' base class the game's UI context, which Init must set before Ctx is called.
 */
#include "Game/Scripts/Features/Screens/Systems/ScreensSystem.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/UiCtx.h"
#include "uikit/Screens/ScreensService.h"

namespace Game {

void ScreensSystem::Init(IQuorSystemsInitData& initData) {
    _ui = initData.As<ICtxForSystems>().Ui();
}

UiCtxBase& ScreensSystem::Ctx() const {
    return *_ui;
}

} // namespace Game
