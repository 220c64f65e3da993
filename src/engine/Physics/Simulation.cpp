/*
 * Copies vectors between the engine and Box2D unscaled, and reads a fixture's collider from its
 * user data.
 */
#include "engine/Physics/Simulation.h"

#include <box2d/box2d.h>

namespace Loom {

b2Vec2 ToSimulation(Core::Vector2 v) {
    return {v.x, v.y};
}

Core::Vector2 FromSimulation(const b2Vec2& v) {
    return {v.x, v.y};
}

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

} // namespace Loom
