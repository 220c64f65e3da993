#pragma once

// For the source files of this folder only: it brings in Box2D.

#include "engine/Physics/Collider.h"

#include <box2d/box2d.h>

namespace Loom {

inline b2Vec2 ToSimulation(Vector2 v) {
    return {v.x, v.y};
}

inline Vector2 FromSimulation(b2Vec2 v) {
    return {v.x, v.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

} // namespace Loom
