#include "Game/Scripts/World/WorldLoc.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLoc)

void WorldLoc::Init([[maybe_unused]] ICtxForWorld& ctx) {}

} // namespace Game
