#pragma once

#include "engine/Canvas/CanvasRect.h"
#include "engine/Canvas/PointerEvent.h"
#include "uikit/Scroll/ScrollEngine.h"

#include <memory>

namespace PelluxUiKit {

class DisplayHandler;
class UiScrollViewPeripheralBase;

/// Scrolls a content rectangle inside a viewport by the drags on its object. It is inert until Init, and what needs its
/// scroll engine is a NullError until then.
class UiScrollView final : public Loom::Component, public Loom::IDragHandler {
public:
    void Init(DisplayHandler& displayHandler, bool withUpdateSizes);
    /// Call after each change in the size of the content or the viewport. It stops any move.
    void UpdateSizes();

    /// Scrolls there in one second. `pos` is positive, even when the content's positions are negative.
    void ScrollToPos(Core::Vector2 pos);
    /// Jumps to the allowed content position nearest to `pos`.
    void SetPos(Core::Vector2 pos);

    Core::Vector2 ContentSize() const { return _contentRT->Size(); }
    Core::Vector2 ViewportSize() const { return _viewportRT->Size(); }
    Core::Vector2 ContentPos() const { return _contentRT->AnchoredPosition(); }
    Core::Vector2 SnapSize() const { return _config.SnapSize; }
    bool IsPosNegative() const { return _config.IsPosNegative; }
    ScrollEngine::EState StateX() const { return Scroller().StateX(); }
    ScrollEngine::EState StateY() const { return Scroller().StateY(); }
    const Core::Rect& ContentPosBounds() const { return Scroller().ContentPosBounds(); }

private:
    void OnUpdate() override;
    void OnBeginDrag(const Loom::PointerEvent& event) override;

    ScrollEngine& Scroller() const;
    void UpdatePos(Core::Vector2 newPos);

    ScrollEngine::Config _config;
    Core::Ref<Loom::CanvasRect> _viewportRT;
    Core::Ref<Loom::CanvasRect> _contentRT;
    std::vector<Core::Ref<UiScrollViewPeripheralBase>> _peripherals;

    Core::Ref<DisplayHandler> _displayHandler;
    std::unique_ptr<ScrollEngine> _engine;

    CORE_FIELDS(UiScrollView, _config, _viewportRT, _contentRT, _peripherals)
};

} // namespace PelluxUiKit
