#pragma once

#include "core/Color.h"
#include "core/Math.h"

namespace Loom {
class Engine;
}

namespace Game {

/// Outlines shapes over the world for `duration` seconds. They show only in the editor.
class DebugDrawer {
public:
    explicit DebugDrawer(Loom::Engine& engine) : _engine(engine) {}

    void Line(Core::Vector2 start, Core::Vector2 end, Core::Color color, float duration) const;
    void Ray(Core::Vector2 start, Core::Vector2 dir, float dist, Core::Color color, float duration) const;
    /// `length` from `start` in the direction of `toward`, however far that is.
    void LineToward(Core::Vector2 start, Core::Vector2 toward, float length, Core::Color color, float duration) const;
    /// Centred on `origin` and turned by `angle` degrees.
    void Box(Core::Vector2 origin, Core::Vector2 size, float angle, Core::Color color, float duration) const;
    void Circle(Core::Vector2 pos, float radius, Core::Color color, float duration) const;
    /// A point has no outline, so nothing is drawn.
    void Point(Core::Vector2 /*pos*/, Core::Color /*color*/, float /*duration*/) const {}

private:
    Loom::Engine& _engine;
};

} // namespace Game
