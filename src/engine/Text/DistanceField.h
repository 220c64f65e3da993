#pragma once

#include "core/Math.h"

#include <span>
#include <vector>

namespace Loom {

/// For each pixel of a picture, how far it is from the edge of a shape: positive outside, negative inside. The shape
/// can be drawn from it at any size, and thickened by any amount with round corners.
class DistanceField {
public:
    DistanceField() = default;
    /// `coverage` runs from 0 to 1, row by row. The shape must not touch the border.
    DistanceField(int width, int height, std::span<const float> coverage);

    /// At a point in pixels from the first corner; beyond the picture, at the nearest point of it.
    float Sample(Core::Vector2 point) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<float> _distances;
};

} // namespace Loom
