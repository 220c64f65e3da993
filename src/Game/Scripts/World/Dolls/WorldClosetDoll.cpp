/*
 * Holds only the component macro of the closet doll, whose behavior is inherited.
 */
#include "Game/Scripts/World/Dolls/WorldClosetDoll.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldClosetDoll)

} // namespace Game
