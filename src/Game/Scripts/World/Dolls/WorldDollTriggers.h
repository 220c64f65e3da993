#pragma once

#include "Game/Scripts/World/Dolls/WorldDollBase.h"

namespace Game {

/// Beside a collider, tells whose it is.
class WorldDollTrigger : public Component {
public:
    WorldDollBase& Owner() const { return *_owner; }

private:
    Ref<WorldDollBase> _owner;

    CORE_FIELDS(WorldDollTrigger, _owner)
};

/// Where its doll can be picked up.
class WorldDollDragBeginTrigger final : public WorldDollTrigger {
    CORE_DERIVED_FIELDS(WorldDollDragBeginTrigger, WorldDollTrigger)
};

/// Where a dropped doll merges into its doll.
class WorldDollMergeOnDragTrigger final : public WorldDollTrigger {
    CORE_DERIVED_FIELDS(WorldDollMergeOnDragTrigger, WorldDollTrigger)
};

} // namespace Game
