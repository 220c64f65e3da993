#include "Game/Scripts/Common.h"
#include "engine/Render/DrawGroup.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

/// Keeps a doll's badge readable in a heap: level however the doll turns, and in front of the dolls around it.
class WorldDollBadge final : public Component {
    void OnAnimate() override {
        GetObject().SetRotation(0);
        _badgeGroup->SetLayer(_dollGroup->Layer());
        _badgeGroup->SetOrder(_dollGroup->Order() + 1);
    }

    /// Overrides sorting.
    Ref<DrawGroup> _badgeGroup;
    Ref<DrawGroup> _dollGroup;

    CORE_FIELDS(WorldDollBadge, _badgeGroup, _dollGroup)
};

LOOM_COMPONENT(WorldDollBadge)

} // namespace Game
