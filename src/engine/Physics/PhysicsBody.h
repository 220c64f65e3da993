#pragma once

#include "engine/Scene/Component.h"

class b2Body;
class b2FrictionJoint;

namespace Loom {

/// Lets the simulation move its object, with the solid colliders on and below it. Moving or rotating the object from
/// code puts the body there at once, without sweeping the way.
class PhysicsBody final : public Component {
public:
    /// A static body stays where it is put. A body that becomes dynamic starts from rest.
    void SetStatic(bool isStatic);

    /// Whether it has come to rest. A static body always has; one that was just made or moved has not.
    bool IsSleeping() const;

private:
    friend class Collider;
    friend class Physics;

    struct Pose {
        Vector2 Position{0, 0};
        float Degrees = 0;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    Pose ObjectPose() const;
    Pose SimulatedPose() const;
    /// The object's pose. An object that is absurdly far, or at no number at all, first goes back to the body.
    Pose SoundPose();
    /// Takes over a move that code made to the object, and tells whether there was one.
    bool FollowObject();
    void PrepareStep();
    /// Puts the object `fraction` of the way through the last step.
    void Show(float fraction);

    bool _isStatic = false;
    float _gravityScale = 1;
    float _linearDamping = 0.5f;
    float _angularDamping = 4;
    /// The torque that resists turning, for each unit of weight. Damping only slows a round body; this stops it.
    float _rollingFriction = 0.2f;
    /// The torque, for each unit of weight, that sets it upright again like a roly-poly toy when it lies on its side.
    float _righting = 0;
    CORE_FIELDS(PhysicsBody, _isStatic, _gravityScale, _linearDamping, _angularDamping, _rollingFriction, _righting)

    b2Body* _body = nullptr;
    /// Goes with the body.
    b2FrictionJoint* _brake = nullptr;
    Pose _beforeStep;
    /// Where the object was last seen; anywhere else means that code moved it.
    Pose _shown;
    /// It was moved by code or got a shape, and hasn't been looked at for overlaps since.
    bool _isJustPlaced = false;
};

} // namespace Loom
