#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

namespace Core {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

inline constexpr float DegToRad = std::numbers::pi_v<float> / 180;
inline constexpr float RadToDeg = 180 / std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// `from` at 0 and `to` at 1; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The nearest whole number, halves going to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline float SqrLength(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

inline float Length(Vector2 v) {
    return std::sqrt(SqrLength(v));
}

inline float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}

/// `v` at length 1, or zero when it is too short to have a direction.
inline Vector2 Normalized(Vector2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector2();
}

/// Whether two points are closer than 1e-5.
inline bool IsNear(Vector2 a, Vector2 b) {
    return SqrLength(a - b) < 9.9999994e-11f;
}

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size) {
        return FromCorners(center - size / 2.f, center + size / 2.f);
    }

    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    /// The edges count as inside.
    bool Contains(Vector2 point) const {
        return point.x >= X && point.x <= X + Width && point.y >= Y && point.y <= Y + Height;
    }

    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: where the two axes and the origin go.
struct Affine {
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector2 Origin{0, 0};

    /// Scales, then rotates counter-clockwise, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(degrees * DegToRad);
        const float cos = std::cos(degrees * DegToRad);
        return {Vector2(cos, sin) * scale.x, Vector2(-sin, cos) * scale.y, position};
    }

    Vector2 MapVector(Vector2 v) const { return AxisX * v.x + AxisY * v.y; }
    Vector2 MapPoint(Vector2 point) const { return MapVector(point) + Origin; }

    /// The smallest axis-aligned rectangle around the mapped `rect`.
    Rect MapBounds(const Rect& rect) const {
        return Rect::FromCenter(MapPoint(rect.Center()),
                                {std::abs(AxisX.x * rect.Width) + std::abs(AxisY.x * rect.Height),
                                 std::abs(AxisX.y * rect.Width) + std::abs(AxisY.y * rect.Height)});
    }

    /// The map back. A map that flattens the plane has none, and gives one that sends everything to zero.
    Affine Inverse() const {
        const float determinant = AxisX.x * AxisY.y - AxisY.x * AxisX.y;
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vector2(AxisY.y, -AxisX.y) / determinant, Vector2(-AxisY.x, AxisX.x) / determinant, {}};
        inverse.Origin = -inverse.MapVector(Origin);
        return inverse;
    }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {MapVector(inner.AxisX), MapVector(inner.AxisY), MapPoint(inner.Origin)};
    }
};

} // namespace Core
