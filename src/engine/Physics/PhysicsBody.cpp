/*
 * Keeps a scene object and its Box2D body at one pose, in both directions. Enabling makes the body
 * where the object is. From then on FollowObject carries a move by code to the body, PrepareStep
 * notes the pose before a step and sets its torques, and Show places the object between that pose
 * and the body's present one. They share _shown, which tells code's moves from the simulation's,
 * so whatever places the object must bring it up to date.
 */
#include "engine/Physics/PhysicsBody.h"

#include "engine/Engine.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Simulation.h"
#include "engine/Scene/ComponentType.h"

#include <box2d/box2d.h>

#include <utility>

namespace Loom {

LOOM_COMPONENT(PhysicsBody)

namespace {

/// The simulation ends the process over a number that it cannot compute with, so it never gets one beyond this.
constexpr float MaxMagnitude = 1e7f;

// Not a number fails this comparison, and so does infinity, so both count as out of the world.
bool IsComputable(float value) {
    return std::abs(value) <= MaxMagnitude;
}

} // namespace

void PhysicsBody::SetStatic(bool isStatic) {
    _isStatic = isStatic;
    if (!_body)
        return;
    _body->SetType(isStatic ? b2_staticBody : b2_dynamicBody);
    if (isStatic) {
        // The simulation runs a little ahead of the picture, and the body is to stop where it is seen.
        _body->SetTransform(ToSimulation(_shown.Position), _shown.Degrees * DegToRad);
        _beforeStep = SimulatedPose();
    }
    GetEngine().Physics().DeliverContacts();
}

bool PhysicsBody::IsSleeping() const {
    return _isStatic || !_body || (!_body->IsAwake() && ObjectPose() == _shown);
}

void PhysicsBody::OnEnable() {
    _shown = SoundPose();
    b2BodyDef definition;
    definition.type = _isStatic ? b2_staticBody : b2_dynamicBody;
    definition.position = ToSimulation(_shown.Position);
    definition.angle = _shown.Degrees * DegToRad;
    definition.gravityScale = _gravityScale;
    definition.linearDamping = _linearDamping;
    definition.angularDamping = _angularDamping;

    Physics& physics = GetEngine().Physics();
    _body = physics._world->CreateBody(&definition);
    _beforeStep = SimulatedPose();
    physics._bodies.push_back(this);

    b2FrictionJointDef brake;
    brake.bodyA = physics._ground;
    brake.bodyB = _body;
    _brake = static_cast<b2FrictionJoint*>(physics._world->CreateJoint(&brake));
}

void PhysicsBody::OnDisable() {
    Physics& physics = GetEngine().Physics();
    // The list's head is read anew each time, so LeaveBody has to take its fixture off the body or
    // this never ends.
    while (b2Fixture* fixture = _body->GetFixtureList())
        ColliderOf(*fixture).LeaveBody();
    physics._world->DestroyBody(std::exchange(_body, nullptr));
    std::erase(physics._bodies, this);
    physics.DeliverContacts();
}

PhysicsBody::Pose PhysicsBody::ObjectPose() const {
    return {GetObject().Position(), GetObject().Rotation()};
}

PhysicsBody::Pose PhysicsBody::SimulatedPose() const {
    return {FromSimulation(_body->GetPosition()), _body->GetAngle() * RadToDeg};
}

PhysicsBody::Pose PhysicsBody::SoundPose() {
    const Pose pose = ObjectPose();
    if (IsComputable(pose.Position.x) && IsComputable(pose.Position.y) && IsComputable(pose.Degrees))
        return pose;
    GetEngine().Log().Warning(fmt::format("{} is out of the world, and is put back", GetObject().Name()));
    GetObject().SetPosition(_beforeStep.Position);
    GetObject().SetRotation(_beforeStep.Degrees);
    return _beforeStep;
}

bool PhysicsBody::FollowObject() {
    const Pose pose = SoundPose();
    if (std::exchange(_shown, pose) == pose)
        return false;
    _body->SetTransform(ToSimulation(pose.Position), pose.Degrees * DegToRad);
    // Box2D does not wake a body that SetTransform moves.
    _body->SetAwake(true);
    _isJustPlaced = true;
    // Without this, Show would slide the object over from its old place.
    _beforeStep = SimulatedPose();
    return true;
}

void PhysicsBody::PrepareStep() {
    _beforeStep = SimulatedPose();
    // The absolute value keeps the brake's limit from going negative when the gravity scale is
    // below zero.
    const float weight = std::abs(_body->GetMass() * _gravityScale * Physics::Gravity);
    _brake->SetMaxTorque(_rollingFriction * weight);
    // It grows with the tilt all the way round, so that nothing comes to rest on its head.
    const float quarterTurns = std::remainder(_beforeStep.Degrees, 360.f) / 90;
    // At 270 degrees the remainder is -90, so quarterTurns is -1 and the torque turns it forwards,
    // the short way up. False leaves a sleeping body asleep.
    _body->ApplyTorque(-_righting * weight * quarterTurns, false);
}

void PhysicsBody::Show(float fraction) {
    if (_isStatic)
        return;
    const Pose after = SimulatedPose();
    // Box2D does not wrap angles, so halfway from 350 to 370 degrees is 360, not a spin back.
    const Pose pose{Lerp(_beforeStep.Position, after.Position, fraction),
                    Lerp(_beforeStep.Degrees, after.Degrees, fraction)};
    if (pose == _shown)
        return;
    GetObject().SetPosition(pose.Position);
    GetObject().SetRotation(pose.Degrees);
    // Read back rather than copied from pose, so that rounding in the object is not taken for a
    // move by code.
    _shown = ObjectPose();
}

} // namespace Loom
