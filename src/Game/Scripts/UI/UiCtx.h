#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Canvas/Canvas.h"
#include "uikit/Screens/UiCtxBase.h"

namespace Game {

class ICtxForUi;

/// The root of the game's interface, through which systems reach its screens.
class UiCtx final : public UiCtxBase {
public:
    /// Registers and initialises every screen of the scene. One that is not a UiScreen is a CastError.
    void Init(ICtxForUi& ctx);

    Loom::Canvas& Canvas() const { return *_canvas; }

private:
    Ref<Loom::Canvas> _canvas;

    CORE_DERIVED_FIELDS(UiCtx, UiCtxBase, _canvas)
};

} // namespace Game
