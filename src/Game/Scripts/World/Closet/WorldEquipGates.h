#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Render/SpriteView.h"

namespace Game {

/// Gates drawn by one sprite view, for a closet whose doors pass in front of its doll.
class WorldEquipGates final : public Component {
public:
    void SetLocked() { Show(_lockedSprite, _lockedSortingOrder); }
    void SetClosed() { Show(_closedSprite, _closedSortingOrder); }
    void SetOpen() { Show(_openSprite, _openSortingOrder); }

private:
    void Show(Asset<Sprite> sprite, int sortingOrder);

    Ref<SpriteView> _sr;
    Asset<Sprite> _lockedSprite;
    int _lockedSortingOrder = 0;
    Asset<Sprite> _closedSprite;
    int _closedSortingOrder = 0;
    Asset<Sprite> _openSprite;
    int _openSortingOrder = 0;

    CORE_FIELDS(WorldEquipGates, _sr, _lockedSprite, _lockedSortingOrder, _closedSprite, _closedSortingOrder,
                _openSprite, _openSortingOrder)
};

} // namespace Game
