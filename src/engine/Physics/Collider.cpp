/*
 * Ties colliders to the simulation. Enabling one only lists it with Physics, whose next Update
 * calls JoinBody for a solid one without a fixture; disabling unlists it and destroys the fixture.
 * Contains works from the object's transform and needs no fixture, while GetContacts reads the
 * simulation and finds nothing before the collider has joined.
 */
#include "engine/Physics/Collider.h"

#include "engine/Engine.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsBody.h"
#include "engine/Physics/Simulation.h"
#include "engine/Scene/ComponentType.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace Loom {

LOOM_COMPONENT(CircleCollider)
LOOM_COMPONENT(BoxCollider)

namespace {

PhysicsBody& BodyFor(SceneObject& object) {
    if (PhysicsBody* body = object.FindInParents<PhysicsBody>())
        return *body;
    PhysicsBody& wall = object.AddComponent<PhysicsBody>();
    wall.SetStatic(true);
    return wall;
}

} // namespace

bool Collider::Contains(Vector2 point) const {
    const Affine& toWorld = GetObject().ToWorld();
    // An object flattened to zero on an axis has no inverse transform and no area to hit.
    if (SqrLength(toWorld.AxisX) == 0 || SqrLength(toWorld.AxisY) == 0)
        return false;
    // In the object's own space a turned or scaled box is upright again, so plain bounds are
    // enough.
    const Vector2 local = toWorld.Inverse().MapPoint(point) - _offset;
    const Extent extent = GetExtent();
    return extent.IsRound ? Length(local) <= extent.HalfWidth
                          : std::abs(local.x) <= extent.HalfWidth && std::abs(local.y) <= extent.HalfHeight;
}

int Collider::GetContacts(std::span<Ref<Collider>> touching) const {
    if (!_fixture)
        return 0;
    int count = 0;
    for (b2ContactEdge* edge = _fixture->GetBody()->GetContactList(); edge && count < Count(touching);
         edge = edge->next) {
        b2Fixture* first = edge->contact->GetFixtureA();
        b2Fixture* second = edge->contact->GetFixtureB();
        // The list is the whole body's, and Box2D also keeps contacts there whose bounding boxes
        // merely overlap.
        if (edge->contact->IsTouching() && (first == _fixture || second == _fixture))
            touching[count++] = ColliderOf(first == _fixture ? *second : *first);
    }
    return count;
}

void Collider::OnEnable() {
    GetEngine().Physics().ListOf(*this).push_back(this);
}

void Collider::OnDisable() {
    Physics& physics = GetEngine().Physics();
    std::erase(physics.ListOf(*this), this);
    // Destroying the fixture queues the ends of its contacts, so it must come before
    // DeliverContacts for them to go out with it.
    LeaveBody();
    physics.DeliverContacts();
}

void Collider::JoinBody() {
    PhysicsBody& body = BodyFor(GetObject());
    // _fixture stays null, so the next Update tries again.
    if (!body._body)
        return;

    const PhysicsBody::Pose pose = body.ObjectPose();
    // The pose has no scale, so the object's scale stays in `toBody` and ends up in the shape's
    // size.
    const Affine toBody = Affine::From(pose.Position, pose.Degrees, {1, 1}).Inverse() * GetObject().ToWorld();
    const Extent extent = GetExtent();
    // The simulation can't handle a shape without area.
    const float halfWidth = std::max(extent.HalfWidth * Length(toBody.AxisX), b2_linearSlop);
    const float halfHeight = std::max(extent.HalfHeight * Length(toBody.AxisY), b2_linearSlop);
    const b2Vec2 centre = ToSimulation(toBody.MapPoint(_offset));

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (extent.IsRound) {
        circle.m_p = centre;
        // A radius of 0.5 on an object scaled 2 by 1 becomes 1.
        circle.m_radius = std::max(halfWidth, halfHeight);
        definition.shape = &circle;
    } else {
        box.SetAsBox(halfWidth, halfHeight, centre, std::atan2(toBody.AxisX.y, toBody.AxisX.x));
        definition.shape = &box;
    }
    definition.density = 1;
    definition.friction = _friction;
    definition.restitution = _bounce;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixture = body._body->CreateFixture(&definition);
    body._isJustPlaced = true;
}

void Collider::LeaveBody() {
    if (b2Fixture* fixture = std::exchange(_fixture, nullptr))
        fixture->GetBody()->DestroyFixture(fixture);
}

} // namespace Loom
