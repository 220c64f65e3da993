/*
 * Multiplies its clamped alpha into the draw state, so nested faders compound.
 */
#include "engine/Canvas/CanvasFader.h"

#include "engine/Scene/ComponentType.h"

namespace Loom {

LOOM_COMPONENT(CanvasFader)

void CanvasFader::Modify(DrawState& state) {
    state.Alpha *= Clamp01(_alpha);
}

} // namespace Loom
