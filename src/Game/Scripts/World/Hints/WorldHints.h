#pragma once

#include "Game/Scripts/Configs/ConfigUx.h"
#include "engine/Scene/Component.h"

namespace Game {

class ICtxForWorld;

/// Floats amounts up from points of the world. A hint that has vanished is kept for the next launch.
class WorldHints : public Component {
protected:
    void SetUp(const ConfigUx::HintAnimDesc& config);
    /// Sends a hint on its way, and returns it to be filled in.
    SceneObject& LaunchHint(Vector2 worldPos);

private:
    SceneObject& TakeHint();

    /// A hidden child.
    Ref<SceneObject> _prefHint;
    ConfigUx::HintAnimDesc _config;
    std::vector<Ref<SceneObject>> _freeHints;

    CORE_FIELDS(WorldHints, _prefHint)
};

} // namespace Game
