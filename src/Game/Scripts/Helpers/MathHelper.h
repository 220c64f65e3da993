#pragma once

#include "core/Math.h"

#include <algorithm>
#include <limits>

namespace Game::MathHelper {

/// Each of these gives a copy of a 2D or 3D vector with one coordinate replaced.
template <class Vector>
Vector WithX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
Vector WithY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

inline Core::Vector3 WithZ(Core::Vector3 vector, float z) {
    vector.z = z;
    return vector;
}

/// `from` moved by `stepDist` towards `to`, but not past it.
inline Core::Vector2 MoveTowardExt(Core::Vector2 from, Core::Vector2 to, float stepDist, bool& isReached) {
    isReached = Core::Distance(from, to) <= stepDist;
    return isReached ? to : from + Core::Normalized(to - from) * stepDist;
}

/// The displacement of one step towards `to`; but the position `to` itself when that is within the step.
inline Core::Vector2 GetValidStepTo(Core::Vector2 from, Core::Vector2 to, float stepDist) {
    return Core::Distance(from, to) <= stepDist ? to : Core::Normalized(to - from) * stepDist;
}

/// Whether two numbers differ by no more than the smallest float, which in effect means that they are equal.
inline bool IsSame(float a, float b) {
    return std::abs(a - b) <= std::numeric_limits<float>::denorm_min();
}

inline float Min(float a, float b, float c, float d) {
    return std::min({a, b, c, d});
}

} // namespace Game::MathHelper
