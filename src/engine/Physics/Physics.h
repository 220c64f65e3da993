#pragma once

#include "engine/Physics/Collider.h"

#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace Loom {

class Log;
class PhysicsBody;

/// Simulates the bodies in fixed steps of game time, shows them smoothly in between, and answers point queries.
class Physics {
public:
    static constexpr double StepSeconds = 1. / 60;
    /// Units a second squared, downwards.
    static constexpr float Gravity = 9.81f;

    explicit Physics(Log& log);
    ~Physics();

    /// Fills `hits` with the live colliders that contain a world point, as many as fit, and returns their number.
    /// Triggers come before solid colliders, each in the order they became live. It sees every object where it is now.
    int CollidersAt(Vector2 point, std::span<Ref<Collider>> hits) const;

private:
    friend class Collider;
    friend class Engine;
    friend class PhysicsBody;

    class ContactQueue;

    void Update(float seconds);
    /// Hands the simulation what code has made and moved since the last frame.
    void TakeChanges();
    void BreakSymmetry();
    void DeliverContacts();
    std::vector<Collider*>& ListOf(const Collider& collider) { return collider.IsTrigger() ? _triggers : _solids; }

    std::unique_ptr<ContactQueue> _contacts;
    std::unique_ptr<b2World> _world;
    /// A shapeless body that never moves, for rolling friction to push against.
    b2Body* _ground = nullptr;
    // Components are listed while they are live.
    std::vector<PhysicsBody*> _bodies;
    std::vector<Collider*> _solids;
    std::vector<Collider*> _triggers;
    double _unsimulatedSeconds = 0;
};

} // namespace Loom
