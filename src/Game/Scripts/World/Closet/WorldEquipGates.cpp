/*
 * Swaps the sprite together with its sorting order, so that each gate state has its own depth.
 */
#include "Game/Scripts/World/Closet/WorldEquipGates.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldEquipGates)

void WorldEquipGates::Show(Asset<Sprite> sprite, int sortingOrder) {
    _sr->SetSprite(sprite);
    _sr->SetOrder(sortingOrder);
}

} // namespace Game
