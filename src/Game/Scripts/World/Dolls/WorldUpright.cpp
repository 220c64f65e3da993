#include "Game/Scripts/Common.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

/// Keeps its object level however its parent turns, so that a tumbling doll's badge stays readable.
class WorldUpright final : public Component {
    void OnAnimate() override { GetObject().SetRotation(0); }

    CORE_FIELDS(WorldUpright)
};

LOOM_COMPONENT(WorldUpright)

} // namespace Game
