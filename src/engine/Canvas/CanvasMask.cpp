/*
 * Clips the draw state to its rectangle's world bounds, having found or added that rectangle on
 * load.
 */
#include "engine/Canvas/CanvasMask.h"

#include "engine/Canvas/CanvasRect.h"
#include "engine/Scene/ComponentType.h"

namespace Loom {

LOOM_COMPONENT(CanvasMask)

void CanvasMask::Modify(DrawState& state) {
    state.ClipTo(_rect->WorldBounds());
}

void CanvasMask::OnLoaded() {
    _rect = CanvasRect::Of(GetObject());
}

} // namespace Loom
