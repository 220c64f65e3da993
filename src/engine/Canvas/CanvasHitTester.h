#pragma once

#include "engine/Scene/Component.h"

namespace Loom {

/// Beside a Canvas, lets its elements take presses. For each element the nearest tester on or above it decides: with
/// none, or a disabled one, presses pass through.
class CanvasHitTester final : public Component {
    CORE_FIELDS(CanvasHitTester)
};

} // namespace Loom
