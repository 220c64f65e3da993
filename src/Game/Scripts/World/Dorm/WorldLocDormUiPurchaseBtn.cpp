/*
 * Dresses a purchase button for a state: its sprite, the icon's sprite and the colours of its
 * labels. The price is written separately, by SetCost.
 */
#include "Game/Scripts/World/Dorm/WorldLocDormUiPurchaseBtn.h"

#include "Game/Scripts/Helpers/NumbStrHelper.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLocDormUiPurchaseBtn)

void WorldLocDormUiPurchaseBtn::SetCost(float costMs) {
    _costText->SetText(NumbStrHelper::ToStr(costMs));
}

void WorldLocDormUiPurchaseBtn::SetState(EState state) {
    const bool isLocked = state == EState::MaxReached;
    // NotEnoughMs differs from Ready in this sprite alone: the icon and the labels keep their
    // ready look until MaxReached.
    const Asset<Sprite> openSprite = state == EState::Ready ? _btnSpriteReady : _btnSpriteNotEnoughMs;
    _btn->Image().SetSprite(isLocked ? _btnSpriteLocked : openSprite);
    _msIcon->SetSprite(isLocked ? _msIconSpriteLocked : _msIconSpriteReady);
    _costText->SetColor(isLocked ? _costTextColorLocked : _costTextColorReady);
    if (_maxText)
        _maxText->SetColor(isLocked ? _maxTextColorLocked : _maxTextColorReady);
}

} // namespace Game
