/*
 * Changes the sprite and the interactable flag in one call, so that the look matches what a press
 * does.
 */
#include "uikit/Buttons/UiButtonExt.h"

#include "engine/Canvas/CanvasImage.h"
#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiButtonExt)

void UiButtonExt::SetEnabled(bool isEnabled) {
    Image().SetSprite(isEnabled ? _spriteEnabled : _spriteDisabled);
    SetInteractable(isEnabled);
}

} // namespace PelluxUiKit
