/*
 * Registers the camera feature's one system, which handles both scrolling and jumps.
 */
#include "Game/Scripts/Features/Camera/FeatureCamera.h"

#include "Game/Scripts/Features/Camera/Systems/WorldCameraMoveSystem.h"

namespace Game {

QuorSystemList FeatureCamera::Systems() const {
    return MakeSystems<WorldCameraMoveSystem>();
}

} // namespace Game
