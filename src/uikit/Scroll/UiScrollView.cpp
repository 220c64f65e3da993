/*
 * Joins a ScrollEngine, which works out positions, to the canvas rectangle that shows them. Init
 * builds the engine; from then on each frame hands it the pointer and the content position. Its
 * answers, like those of SetPos, go through UpdatePos, which moves the content and tells the
 * peripherals.
 */
#include "uikit/Scroll/UiScrollView.h"

#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/ComponentType.h"
#include "uikit/Display/DisplayHandler.h"
#include "uikit/Scroll/UiScrollViewPeripheralBase.h"

namespace PelluxUiKit {

using Core::Vector2;

LOOM_COMPONENT(UiScrollView)

void UiScrollView::Init(DisplayHandler& displayHandler, bool withUpdateSizes) {
    _displayHandler = displayHandler;
    _engine = std::make_unique<ScrollEngine>(_config, GetTime());
    // The peripherals must know their view before UpdateSizes runs, because their OnUpdateSizes
    // may ask it for sizes.
    for (const auto& peripheral : _peripherals)
        peripheral->Init(*this);
    if (withUpdateSizes)
        UpdateSizes();
}

void UiScrollView::UpdateSizes() {
    const Vector2 hidden = ContentSize() - ViewportSize();
    // Content of 500 in a viewport of 300 can move by 200; content that fits gets 0 and stays put.
    Scroller().UpdateBounds({0, 0, std::max(hidden.x, 0.f), std::max(hidden.y, 0.f)});
    for (const auto& peripheral : _peripherals)
        peripheral->OnUpdateSizes();
    // The new bounds may be narrower, so the content is pulled back inside them.
    SetPos(ContentPos());
}

void UiScrollView::ScrollToPos(Vector2 pos) {
    Scroller().StartManualScrollToPos(ContentPos(), pos);
}

void UiScrollView::SetPos(Vector2 pos) {
    UpdatePos(Scroller().SetPos(pos));
}

void UiScrollView::OnUpdate() {
    if (_engine)
        UpdatePos(_engine->UpdateAndGetContentPos(GetEngine().Input().IsPointerHeld(),
                                                  _displayHandler->CursorToCanvasPos(), ContentPos()));
}

void UiScrollView::OnBeginDrag(const Loom::PointerEvent&) {
    if (_engine)
        _engine->StartDrag(_displayHandler->CursorToCanvasPos(), ContentPos());
}

ScrollEngine& UiScrollView::Scroller() const {
    if (!_engine)
        throw Core::NullError("the scroll view {} is used before its Init", GetObject().Name());
    return *_engine;
}

void UiScrollView::UpdatePos(Vector2 newPos) {
    if (Core::IsNear(newPos, ContentPos()))
        return;
    _contentRT->SetAnchoredPosition(newPos);
    for (const auto& peripheral : _peripherals)
        peripheral->OnContentPosChanged();
}

} // namespace PelluxUiKit
