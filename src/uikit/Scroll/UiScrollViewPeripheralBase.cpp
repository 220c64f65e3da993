/*
 * Ties a peripheral to its view and turns the content's x into a snap step.
 */
#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

#include "uikit/Scroll/UiScrollView.h"

namespace PelluxUiKit {

void UiScrollViewPeripheralBase::Init(UiScrollView& scroll) {
    _scroll = scroll;
    InitImpl();
}

int UiScrollViewPeripheralBase::CurrentSnapStep() const {
    const float x = _scroll->ContentPos().x;
    // With steps of 100 and negative positions, an x of -240 gives step 2.
    return Core::RoundToInt((_scroll->IsPosNegative() ? -x : x) / _scroll->SnapSize().x);
}

} // namespace PelluxUiKit
