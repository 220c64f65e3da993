/*
 * Raises its own events before passing the pointer event to the engine's button, which receives it
 * even when not interactable.
 */
#include "uikit/Buttons/UiButton.h"

#include "engine/Canvas/CanvasImage.h"
#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiButton)

void UiButton::OnPointerDown(const Loom::PointerEvent& event) {
    if (IsInteractable())
        EvPointerDown.Raise();
    CanvasButton::OnPointerDown(event);
}

void UiButton::OnPointerUp(const Loom::PointerEvent& event) {
    // Asked anew at release, so a button disabled while held raises no EvPointerUp.
    if (IsInteractable())
        EvPointerUp.Raise();
    CanvasButton::OnPointerUp(event);
}

void UiButton::OnLoaded() {
    SetTransition(Loom::EButtonTransition::None);
    CanvasButton::OnLoaded();
}

} // namespace PelluxUiKit
