#pragma once

#include "Game/Scripts/World/Dolls/WorldDraggableDoll.h"

namespace Game {

/// A doll that waits in the closet to be equipped.
class WorldClosetDoll final : public WorldDraggableDoll {
public:
    WorldClosetDoll() : WorldDraggableDoll("world_closet_doll_") {}

    CORE_DERIVED_FIELDS(WorldClosetDoll, WorldDraggableDoll)
};

} // namespace Game
