/*
 * Turns pointer callbacks into a pressed state, a tint, a squash and the click event. The pressed
 * state changes only in SetPressed, and RefreshTint derives the tint anew from the whole state, so
 * whatever changes a part of that state calls it afterwards.
 */
#include "engine/Canvas/CanvasButton.h"

#include "engine/Canvas/CanvasImage.h"
#include "engine/Canvas/CanvasSquash.h"
#include "engine/Scene/ComponentType.h"

#include <utility>

namespace Loom {

LOOM_COMPONENT(CanvasButton)

void CanvasButton::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) == isInteractable)
        return;
    SetPressed(false);
    // Still needed after SetPressed, which returns early when the button wasn't pressed.
    RefreshTint();
}

void CanvasButton::SetTransition(EButtonTransition transition) {
    _transition = transition;
    RefreshTint();
}

CanvasImage& CanvasButton::Image() const {
    return _image ? *_image : GetObject().GetComponent<CanvasImage>();
}

void CanvasButton::SetOnClick(std::function<void()> listener) {
    EvClick.Clear();
    if (listener)
        EvClick.Subscribe(std::move(listener));
}

void CanvasButton::OnPointerDown(const PointerEvent&) {
    SetPressed(_isInteractable);
}

void CanvasButton::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void CanvasButton::OnPointerClick(const PointerEvent&) {
    // Checked again, as the button may have been switched off since the press began.
    if (_isInteractable)
        EvClick.Raise();
}

void CanvasButton::OnLoaded() {
    if (!_image)
        _image = GetObject().FindComponent<CanvasImage>();
    RefreshTint();
}

void CanvasButton::OnDisable() {
    // Ends a held press, so that the button doesn't stay squashed.
    SetPressed(false);
}

void CanvasButton::SetPressed(bool isPressed) {
    if (std::exchange(_isPressed, isPressed) == isPressed)
        return;
    RefreshTint();
    // Added on the first press and kept for later ones.
    if (isPressed && !_squash)
        _squash = (_pressTarget ? *_pressTarget : GetObject()).AddComponent<CanvasSquash>();
    if (_squash)
        _squash->SquashTo(isPressed ? _pressScale : 1);
}

void CanvasButton::RefreshTint() {
    if (!_image)
        return;
    if (_transition == EButtonTransition::None)
        _image->SetTint({});
    else if (!_isInteractable)
        _image->SetTint(_disabledTint);
    else
        _image->SetTint(_isPressed ? _pressedTint : Color());
}

} // namespace Loom
