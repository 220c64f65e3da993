/*
 * Registers UiIndicator as a component type of the engine.
 */
#include "Game/Scripts/UI/UiIndicator.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(UiIndicator)

} // namespace Game
