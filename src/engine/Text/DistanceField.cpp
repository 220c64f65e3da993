#include "engine/Text/DistanceField.h"

#include <algorithm>

namespace Loom {

using namespace Core;

DistanceField::DistanceField(int width, int height, std::span<const float> coverage)
    : _width(width), _height(height), _distances(coverage.size()) {
    // Each pixel keeps the way to the nearest point of the edge that it has heard of.
    constexpr float Far = 1e4f;
    std::vector<Vector2> toEdge(coverage.size(), Vector2(Far));

    // A pixel on the edge knows it to a fraction: its coverage gives the distance, and its neighbours the direction.
    for (int y = 1; y < height - 1; ++y) {
        for (int i = y * width + 1; i < (y + 1) * width - 1; ++i) {
            const float left = coverage[i - 1], right = coverage[i + 1];
            const float before = coverage[i - width], after = coverage[i + width];
            if (coverage[i] > 0 && (coverage[i] < 1 || std::min({left, right, before, after}) == 0))
                toEdge[i] = Normalized({right - left, after - before}) * (0.5f - coverage[i]);
        }
    }

    const auto learn = [&](int x, int y, int dx, int dy) {
        if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height)
            return;
        const Vector2 way = toEdge[(y + dy) * width + x + dx] + Vector2(dx, dy);
        if (SqrLength(way) < SqrLength(toEdge[y * width + x]))
            toEdge[y * width + x] = way;
    };
    // One sweep down and one up, each going along every row and back, spread that to all the others.
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 0 : height - 1; y >= 0 && y < height; y += step) {
            for (int x = 0; x < width; ++x) {
                learn(x, y, -1, 0);
                for (const int dx : {-1, 0, 1})
                    learn(x, y, dx, -step);
            }
            for (int x = width - 1; x >= 0; --x)
                learn(x, y, 1, 0);
        }
    }

    for (std::size_t i = 0; i < coverage.size(); ++i)
        _distances[i] = std::copysign(Length(toEdge[i]), 0.5f - coverage[i]);
}

float DistanceField::Sample(Vector2 point) const {
    const float x = std::clamp(point.x - 0.5f, 0.f, static_cast<float>(_width - 1));
    const float y = std::clamp(point.y - 0.5f, 0.f, static_cast<float>(_height - 1));
    const int column = std::min(static_cast<int>(x), _width - 2);
    const int row = std::min(static_cast<int>(y), _height - 2);
    const auto along = [&](int i) { return Lerp(_distances[i], _distances[i + 1], x - static_cast<float>(column)); };
    return Lerp(along(row * _width + column), along((row + 1) * _width + column), y - static_cast<float>(row));
}

} // namespace Loom
