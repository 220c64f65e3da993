#pragma once

#include "engine/Canvas/CanvasButton.h"

namespace PelluxUiKit {

/// A button that keeps its colours under the finger, and tells when it is pressed and let go.
class UiButton : public Loom::CanvasButton {
public:
    /// Makes `cb` the only listener of the click; an empty one leaves none.
    void UpdateOnClick(std::function<void()> cb) { SetOnClick(std::move(cb)); }

    /// There is nothing to set up: the engine's button squashes under the finger by itself.
    void SetupPressAnim() {}

    void OnPointerDown(const Loom::PointerEvent& event) override;
    void OnPointerUp(const Loom::PointerEvent& event) override;

    /// Both are raised only while the button is interactable.
    Core::Event<> EvPointerDown;
    Core::Event<> EvPointerUp;

protected:
    void OnLoaded() override;

    CORE_DERIVED_FIELDS(UiButton, Loom::CanvasButton)
};

} // namespace PelluxUiKit
