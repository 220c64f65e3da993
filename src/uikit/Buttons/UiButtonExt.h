#pragma once

#include "engine/Render/Sprite.h"
#include "uikit/Buttons/UiButton.h"

namespace PelluxUiKit {

/// A button with one sprite for when it can be pressed and another for when it cannot.
class UiButtonExt final : public UiButton {
public:
    /// Sets the sprite and the interactable flag. Unlike Component::SetEnabled it leaves the component running.
    void SetEnabled(bool isEnabled);

private:
    Loom::Asset<Loom::Sprite> _spriteEnabled;
    Loom::Asset<Loom::Sprite> _spriteDisabled;

    CORE_DERIVED_FIELDS(UiButtonExt, UiButton, _spriteEnabled, _spriteDisabled)
};

} // namespace PelluxUiKit
