/*
 * Shows the level together with the looping mine animation, and turns the doll by mirroring its
 * scale.
 */
#include "Game/Scripts/World/Dolls/WorldMineDoll.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldMineDoll)

void WorldMineDoll::SetLvl(int lvl, float animTimeScale) {
    Figure().SetLvl(lvl);
    Figure().PlayLoop(_spineMineAnim, animTimeScale);
}

void WorldMineDoll::SetLookAt(Vector2 worldPos) {
    const Vector2 scale = _lookAtTf->LocalScale();
    // A target to the right makes x negative, so 2 becomes -2. Taking the absolute value first
    // means that a repeated call doesn't flip it back.
    _lookAtTf->SetLocalScale({worldPos.x > Position().x ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

} // namespace Game
