/*
 * Sizes a marker to the visible share of the content and slides it along the bar as the content
 * scrolls.
 */
#include "uikit/Scroll/UiScrollViewBar.h"

#include "engine/Scene/ComponentType.h"
#include "uikit/Scroll/UiScrollView.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiScrollViewBar)

void UiScrollViewBar::InitImpl() {
    const Core::Vector2 centre(0.5f);
    _pointerRt->SetPivot(centre);
    _pointerRt->SetAnchors(centre, centre);
}

void UiScrollViewBar::OnUpdateSizes() {
    const float viewport = Scroll().ViewportSize().y;
    const float content = Scroll().ContentSize().y;
    const float height = _barRt->Height() * (content > viewport ? Core::Clamp01(viewport / content) : 1);
    _pointerRt->SetSizeDelta({_pointerRt->SizeDelta().x, height});
    // A bar of 200 with a viewport of 300 over 1200 gives a marker of 50, which travels from 75 to
    // -75 around the centre.
    _limitPosY = std::max((_barRt->Height() - height) / 2, 0.f);
    // The marker has a new place even if the content stays where it is.
    OnContentPosChanged();
}

void UiScrollViewBar::OnContentPosChanged() {
    const Core::Rect& bounds = Scroll().ContentPosBounds();
    // Content that fits leaves no travel and bounds of no height; the check on the limit avoids
    // that division by zero.
    const float scrolled = _limitPosY > 0 ? Core::Clamp01((Scroll().ContentPos().y - bounds.Y) / bounds.Height) : 0;
    _pointerRt->SetAnchoredPosition({0, Core::Lerp(_limitPosY, -_limitPosY, scrolled)});
}

} // namespace PelluxUiKit
