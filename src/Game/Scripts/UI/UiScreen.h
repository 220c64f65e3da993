#pragma once

#include "Game/Scripts/Common.h"
#include "uikit/Screens/UiScreenBase.h"

namespace Game {

class ICtxForUi;

/// A screen of this game.
class UiScreen : public UiScreenBase {
public:
    /// Once, before the first run, while the screen is hidden.
    virtual void Init(ICtxForUi& ctx) = 0;

    CORE_DERIVED_FIELDS(UiScreen, UiScreenBase)
};

} // namespace Game
