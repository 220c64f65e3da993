#pragma once

#include "core/Reflection.h"

namespace Loom {

/// The pace of a change from its start to its end. `Step` holds the start value until the very end.
enum class EEase {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce
};
CORE_ENUM(EEase, Linear, Step, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, InOutSine, OutBack, InOutBack,
          InBounce, OutBounce)

/// How much of the way is done at `progress`: exactly 0 up to 0 and exactly 1 from 1 on. Between, it may overshoot.
float Ease(EEase ease, float progress);

} // namespace Loom
