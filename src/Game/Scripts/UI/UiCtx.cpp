/*
 * Passes the shared context to each screen found, and throws on the first of the wrong type.
 */
#include "Game/Scripts/UI/UiCtx.h"

#include "Game/Scripts/UI/UiScreen.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(UiCtx)

void UiCtx::Init(ICtxForUi& ctx) {
    InitScreens([&ctx](UiScreenBase& found) {
        auto* screen = dynamic_cast<UiScreen*>(&found);
        if (!screen)
            throw CastError("screen {} is not a UiScreen", found.Type().Name());
        screen->Init(ctx);
    });
}

} // namespace Game
