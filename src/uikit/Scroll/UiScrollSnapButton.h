#pragma once

#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

namespace PelluxUiKit {

/// Makes the UiButton on its object scroll one snap step sideways, and hides it when there is no such step.
class UiScrollSnapButton final : public UiScrollViewPeripheralBase {
    void InitImpl() override;
    void OnUpdateSizes() override;
    void OnContentPosChanged() override;

    /// -1 for the previous step, 1 for the next.
    int _stepDelta = 1;
    int _totalStepsCount = 0;
    int _visibleStepsCount = 0;
    int _currStep = -1;

    CORE_FIELDS(UiScrollSnapButton, _stepDelta)
};

} // namespace PelluxUiKit
