#pragma once

#include "Game/Scripts/Common.h"
#include "uikit/Indicator/UiIndicatorBase.h"

namespace Game {

/// A hopping marker that is simply on or off.
class UiIndicator final : public UiIndicatorBase {
public:
    void Set(bool isOn) { Turn(isOn); }

    CORE_DERIVED_FIELDS(UiIndicator, UiIndicatorBase)
};

} // namespace Game
