#pragma once

#include "Game/Scripts/World/Dolls/WorldDraggableDoll.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialElement.h"

namespace Game {

/// A doll that swings its pickaxe in a mine slot.
class WorldMineDoll final : public WorldDraggableDoll {
public:
    WorldMineDoll() : WorldDraggableDoll("world_mine_doll_") {}

    /// Also starts the swing over, at this speed.
    void SetLvl(int lvl, float animTimeScale);
    void SetLookAt(Vector2 worldPos);

    WorldTutorialElement& Tutorial() const { return *_tutorial; }

private:
    std::string _spineMineAnim;
    /// Faces left until it is mirrored.
    Ref<SceneObject> _lookAtTf;
    Ref<WorldTutorialElement> _tutorial;

    CORE_DERIVED_FIELDS(WorldMineDoll, WorldDraggableDoll, _spineMineAnim, _lookAtTf, _tutorial)
};

} // namespace Game
