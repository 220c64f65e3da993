/*
 * Scrolls by one snap step on a click and shows the object only while a step remains on its side.
 */
#include "uikit/Scroll/UiScrollSnapButton.h"

#include "engine/Scene/ComponentType.h"
#include "uikit/Buttons/UiButton.h"
#include "uikit/Scroll/UiScrollView.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiScrollSnapButton)

void UiScrollSnapButton::InitImpl() {
    GetObject().GetComponent<UiButton>().UpdateOnClick([self = Core::Ref(*this)] {
        UiScrollView& scroll = self->Scroll();
        scroll.ScrollToPos({scroll.SnapSize().x * (self->_currStep + self->_stepDelta), 0});
    });
}

void UiScrollSnapButton::OnUpdateSizes() {
    _totalStepsCount = Core::RoundToInt(Scroll().ContentSize().x / Scroll().SnapSize().x);
    _visibleStepsCount = Core::RoundToInt(Scroll().ViewportSize().x / Scroll().SnapSize().x);
    // Within the bounds no step is -1, so the call below gets past its early return and sets the
    // visibility anew even when the step is unchanged.
    _currStep = -1;
    OnContentPosChanged();
}

void UiScrollSnapButton::OnContentPosChanged() {
    const int step = CurrentSnapStep();
    if (step == _currStep)
        return;
    _currStep = step;
    // With 5 steps in all and 3 visible, the next button hides at step 2, since 2 + 3 < 5 fails.
    GetObject().SetActive(_stepDelta < 1 ? step > 0 : step + _visibleStepsCount < _totalStepsCount);
}

} // namespace PelluxUiKit
