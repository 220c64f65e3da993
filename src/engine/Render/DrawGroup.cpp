/*
 * Narrows an inherited clip to its overlap with another rectangle.
 */
#include "engine/Render/DrawGroup.h"

#include "engine/Scene/ComponentType.h"

#include <glm/common.hpp>

namespace Loom {

LOOM_COMPONENT(DrawGroup)

void DrawState::ClipTo(const Rect& rect) {
    const Rect outer = Clip.value_or(rect);
    const Vector2 min = glm::max(outer.Min(), rect.Min());
    // Rectangles that do not meet give an empty clip, never a negative size.
    Clip = Rect::FromCorners(min, glm::max(min, glm::min(outer.Max(), rect.Max())));
}

} // namespace Loom
