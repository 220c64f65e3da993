/*
 * Reduces each shape to straight segments. The methods build on one another, LineToward on Ray and
 * Ray on Line, and Line alone calls the renderer, so a change there reaches every shape.
 */
#include "Game/Scripts/Helpers/DebugDrawer.h"

#include "engine/Engine.h"
#include "engine/Render/RenderSystem.h"

#include <array>

namespace Game {

using Core::Affine;
using Core::Color;
using Core::Vector2;

void DebugDrawer::Line(Vector2 start, Vector2 end, Color color, float duration) const {
    _engine.Render().DrawDebugLine(start, end, color, duration);
}

void DebugDrawer::Ray(Vector2 start, Vector2 dir, float dist, Color color, float duration) const {
    Line(start, start + dir * dist, color, duration);
}

void DebugDrawer::LineToward(Vector2 start, Vector2 toward, float length, Color color, float duration) const {
    Ray(start, Core::Normalized(toward - start), length, color, duration);
}

void DebugDrawer::Box(Vector2 origin, Vector2 size, float angle, Color color, float duration) const {
    // Half the size is the scale because the corners below lie at -1 and 1: a size of 4 by 2 puts
    // them 2 and 1 from the centre before turning.
    const Affine toWorld = Affine::From(origin, angle, size / 2.f);
    const std::array<Vector2, 4> corners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        Line(toWorld.MapPoint(corners[i]), toWorld.MapPoint(corners[(i + 1) % corners.size()]), color, duration);
}

void DebugDrawer::Circle(Vector2 pos, float radius, Color color, float duration) const {
    constexpr int Segments = 10;
    // Turns the point at `radius` on the x axis by 36 degrees per step. The modulo below joins the
    // last point to the first.
    const auto point = [&](int i) { return Affine::From(pos, i * 360.f / Segments, {1, 1}).MapPoint({radius, 0}); };
    for (int i = 0; i < Segments; ++i)
        Line(point(i), point((i + 1) % Segments), color, duration);
}

} // namespace Game
