#pragma once

#include "core/Event.h"
#include "engine/Scene/Component.h"

#include <span>

class b2Fixture;

namespace Loom {

/// A shape that point queries find while it is live.
///
/// A solid one collides as part of the nearest PhysicsBody on or above its object, and gives its own object a static
/// body when there is none. It keeps the size and the place on the body that it had when it joined. A trigger is only
/// found by queries: it takes no part in the simulation, so moving it costs nothing.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    /// Whether a world point lies in the shape, where its object is now.
    bool Contains(Vector2 point) const;
    /// Fills `touching` with the solid colliders that touch this one, as many as fit, and returns their number.
    int GetContacts(std::span<Ref<Collider>> touching) const;

    /// Raised with the other collider after the step in which two solid ones came to touch.
    Event<Ref<Collider>> EvContactBegan;
    /// Raised once for every contact that began: after the step in which they parted, or at once when either is
    /// disabled or destroyed. The other's components may be gone by then, so know it by the Ref that came at the start.
    Event<Ref<Collider>> EvContactEnded;

protected:
    /// The reach of a shape from its centre, in the space of its object.
    struct Extent {
        float HalfWidth = 0;
        float HalfHeight = 0;
        bool IsRound = false;
    };

    virtual Extent GetExtent() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class PhysicsBody;

    void JoinBody();
    void LeaveBody();

    Vector2 _offset{0, 0};
    bool _isTrigger = false;
    float _friction = 0.4f;
    float _bounce = 0;
    CORE_FIELDS(Collider, _offset, _isTrigger, _friction, _bounce)

    b2Fixture* _fixture = nullptr;
};

/// A circle around the collider's offset.
class CircleCollider final : public Collider {
public:
    /// As authored, whatever the scale of the object.
    float Radius() const { return _radius; }

private:
    Extent GetExtent() const override { return {_radius, _radius, true}; }

    float _radius = 0.5f;
    CORE_DERIVED_FIELDS(CircleCollider, Collider, _radius)
};

/// A rectangle centred on the collider's offset.
class BoxCollider final : public Collider {
private:
    Extent GetExtent() const override { return {_size.x / 2, _size.y / 2, false}; }

    Vector2 _size{1, 1};
    CORE_DERIVED_FIELDS(BoxCollider, Collider, _size)
};

} // namespace Loom
