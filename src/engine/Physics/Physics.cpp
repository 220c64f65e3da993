#include "engine/Physics/Physics.h"

#include "core/Exception.h"
#include "engine/Log.h"
#include "engine/Physics/PhysicsBody.h"
#include "engine/Physics/Simulation.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace Loom {
namespace {

constexpr int VelocityIterations = 12;
/// A pile sleeps only once its overlaps are gone. The solver stops early when they are.
constexpr int PositionIterations = 20;
/// Multiples of it point in directions that never repeat.
constexpr float GoldenAngle = 2.3999632f;
/// Too little to see.
constexpr float Nudge = 0.02f;

bool IsLevelAndInside(const b2Body& body, const b2Body& other) {
    const b2Fixture* first = body.GetFixtureList();
    const b2Fixture* second = other.GetFixtureList();
    return first && second && std::abs(body.GetWorldCenter().y - other.GetWorldCenter().y) < b2_linearSlop &&
           b2TestOverlap(first->GetShape(), 0, second->GetShape(), 0, body.GetTransform(), other.GetTransform());
}

} // namespace

/// Holds contact changes back until the simulation may be touched again.
class Physics::ContactQueue final : public b2ContactListener {
public:
    explicit ContactQueue(Log& log) : _log(log) {}

    void BeginContact(b2Contact* contact) override { Add(*contact, &Collider::EvContactBegan); }
    void EndContact(b2Contact* contact) override { Add(*contact, &Collider::EvContactEnded); }

    void Deliver() {
        // A handler that ends more contacts adds to the delivery under way.
        if (std::exchange(_isDelivering, true))
            return;
        for (std::size_t i = 0; i < _notices.size(); ++i)
            if (const Notice notice = _notices[i]; notice.Receiver)
                _log.Guard([&] { ((*notice.Receiver).*notice.Kind).Raise(notice.Other); });
        _notices.clear();
        _isDelivering = false;
    }

private:
    using ContactEvent = Event<Ref<Collider>> Collider::*;

    struct Notice {
        Ref<Collider> Receiver;
        Ref<Collider> Other;
        ContactEvent Kind;
    };

    void Add(b2Contact& contact, ContactEvent kind) {
        Collider& first = ColliderOf(*contact.GetFixtureA());
        Collider& second = ColliderOf(*contact.GetFixtureB());
        _notices.push_back({first, second, kind});
        _notices.push_back({second, first, kind});
    }

    Log& _log;
    std::vector<Notice> _notices;
    bool _isDelivering = false;
};

Physics::Physics(Log& log)
    : _contacts(std::make_unique<ContactQueue>(log)), _world(std::make_unique<b2World>(b2Vec2(0, -Gravity))) {
    _world->SetContactListener(_contacts.get());
    const b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
}

Physics::~Physics() = default;

int Physics::CollidersAt(Vector2 point, std::span<Ref<Collider>> hits) const {
    int count = 0;
    for (const std::vector<Collider*>* colliders : {&_triggers, &_solids})
        for (Collider* collider : *colliders)
            if (count < Count(hits) && collider->Contains(point))
                hits[count++] = collider;
    return count;
}

void Physics::Update(float seconds) {
    TakeChanges();
    for (_unsimulatedSeconds += seconds; _unsimulatedSeconds >= StepSeconds; _unsimulatedSeconds -= StepSeconds) {
        for (PhysicsBody* body : _bodies)
            body->PrepareStep();
        _world->Step(static_cast<float>(StepSeconds), VelocityIterations, PositionIterations);
    }
    for (PhysicsBody* body : _bodies)
        body->Show(static_cast<float>(_unsimulatedSeconds / StepSeconds));
    DeliverContacts();
}

void Physics::TakeChanges() {
    bool isChanged = false;
    for (PhysicsBody* body : _bodies)
        isChanged |= body->FollowObject() && body->_body->GetFixtureList();
    for (Collider* collider : _solids) {
        if (!collider->_fixture) {
            collider->JoinBody();
            isChanged |= collider->_fixture != nullptr;
        }
    }
    if (!isChanged)
        return;

    BreakSymmetry();
    // A sleeper doesn't notice by itself that a static neighbour came or went.
    for (PhysicsBody* body : _bodies)
        body->_body->SetAwake(true);
}

// Circles put inside each other on one point, or in one row between walls, have no direction to escape in.
void Physics::BreakSymmetry() {
    for (int i = 0; i < Count(_bodies); ++i) {
        b2Body& body = *_bodies[i]->_body;
        if (!std::exchange(_bodies[i]->_isJustPlaced, false) || body.GetType() != b2_dynamicBody)
            continue;
        const auto isInLine = [&](const PhysicsBody* other) {
            return other->_body != &body && IsLevelAndInside(body, *other->_body);
        };
        if (std::ranges::any_of(_bodies, isInLine)) {
            const b2Vec2 direction = b2Rot(GoldenAngle * static_cast<float>(i)).GetXAxis();
            body.SetTransform(body.GetPosition() + Nudge * direction, body.GetAngle());
        }
    }
}

void Physics::DeliverContacts() {
    _contacts->Deliver();
}

} // namespace Loom
