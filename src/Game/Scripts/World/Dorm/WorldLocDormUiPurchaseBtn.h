#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Text/TextLabel.h"
#include "uikit/Buttons/UiButton.h"

namespace Game {

/// A button that buys dolls, with its price.
class WorldLocDormUiPurchaseBtn final : public Component {
public:
    enum class EState { Ready, NotEnoughMs, MaxReached };

    void Init(std::function<void()> cbTap) { _btn->UpdateOnClick(std::move(cbTap)); }
    void SetCost(float costMs);
    /// Changes only its look: it takes taps in every state.
    void SetState(EState state);

private:
    Asset<Sprite> _btnSpriteReady;
    Asset<Sprite> _btnSpriteNotEnoughMs;
    Asset<Sprite> _btnSpriteLocked;
    Asset<Sprite> _msIconSpriteReady;
    Asset<Sprite> _msIconSpriteLocked;
    Color _costTextColorReady;
    Color _costTextColorLocked;
    Color _maxTextColorReady;
    Color _maxTextColorLocked;
    Ref<UiButton> _btn;
    Ref<CanvasImage> _msIcon;
    Ref<TextLabel> _costText;
    /// Only the buy-max button has one.
    Ref<TextLabel> _maxText;

    CORE_FIELDS(WorldLocDormUiPurchaseBtn, _btnSpriteReady, _btnSpriteNotEnoughMs, _btnSpriteLocked, _msIconSpriteReady,
                _msIconSpriteLocked, _costTextColorReady, _costTextColorLocked, _maxTextColorReady, _maxTextColorLocked,
                _btn, _msIcon, _costText, _maxText)
};

} // namespace Game
