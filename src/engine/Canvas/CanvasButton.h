#pragma once

#include "core/Color.h"
#include "core/Event.h"
#include "engine/Canvas/PointerEvent.h"
#include "engine/Scene/Component.h"

namespace Loom {

class CanvasImage;
class CanvasSquash;

/// How a button's image shows that it is pressed or not interactable.
enum class EButtonTransition { None, Tint };
CORE_ENUM(EButtonTransition, None, Tint)

/// Turns presses on the elements of its object and below it into clicks, and squashes under the finger.
/// A subclass lists its fields with CORE_DERIVED_FIELDS and passes every callback that it overrides on to this class.
class CanvasButton : public Component, public IPressHandler {
public:
    /// A button that isn't interactable still keeps presses from what lies behind it, but doesn't answer them.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

    void SetTransition(EButtonTransition transition);

    /// The authored image, or else the one on the button's own object. Without either it is a NullError.
    CanvasImage& Image() const;

    /// Replaces every listener of EvClick by `listener`; by none when that is empty.
    void SetOnClick(std::function<void()> listener);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> EvClick;

protected:
    void OnLoaded() override;
    void OnDisable() override;

private:
    void SetPressed(bool isPressed);
    void RefreshTint();

    bool _isInteractable = true;
    Ref<CanvasImage> _image;
    EButtonTransition _transition = EButtonTransition::Tint;
    Color _pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color _disabledTint{0.8f, 0.8f, 0.8f, 0.5f};
    /// What is squashed, whatever the transition; the button's own object when not authored.
    Ref<SceneObject> _pressTarget;
    float _pressScale = 0.92f;

    Ref<CanvasSquash> _squash;
    bool _isPressed = false;

    CORE_FIELDS(CanvasButton, _isInteractable, _image, _transition, _pressedTint, _disabledTint, _pressTarget,
                _pressScale)
};

} // namespace Loom
