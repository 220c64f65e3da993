/*
 * Holds only the component macros of the two doll triggers.
 */
#include "Game/Scripts/World/Dolls/WorldDollTriggers.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldDollDragBeginTrigger)
LOOM_COMPONENT(WorldDollMergeOnDragTrigger)

} // namespace Game
