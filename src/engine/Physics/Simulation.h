#pragma once

// Between the engine's types and Box2D's, for the source files of this folder.

#include "core/Math.h"

class b2Fixture;
struct b2Vec2;

namespace Loom {

class Collider;

b2Vec2 ToSimulation(Core::Vector2 v);
Core::Vector2 FromSimulation(const b2Vec2& v);

/// The collider that made `fixture`.
Collider& ColliderOf(b2Fixture& fixture);

} // namespace Loom
