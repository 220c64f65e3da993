/*
 * Registers a component without fields or behaviour of its own.
 */
#include "engine/Canvas/CanvasHitTester.h"

#include "engine/Scene/ComponentType.h"

namespace Loom {

LOOM_COMPONENT(CanvasHitTester)

} // namespace Loom
