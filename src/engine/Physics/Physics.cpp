#include "engine/Physics/Physics.h"

#include "core/Exception.h"
#include "engine/Log.h"
#include "engine/Physics/PhysicsBody.h"
#include "engine/Physics/Simulation.h"

#include <algorithm>
#include <utility>

namespace Loom {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
/// Multiples of it point in directions that never repeat.
constexpr float GoldenAngle = 2.3999632f;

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
            body->_beforeStep = body->SimulatedPose();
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

    SplitCoincident();
    // A sleeper doesn't notice by itself that a static neighbour came or went.
    for (PhysicsBody* body : _bodies)
        body->_body->SetAwake(true);
}

// Two circles with one centre have no direction to part in, and would stay inside each other for ever.
void Physics::SplitCoincident() {
    for (int i = 0; i < Count(_bodies); ++i) {
        b2Body& body = *_bodies[i]->_body;
        const auto isCoincident = [&](const PhysicsBody* other) {
            return b2Distance(other->_body->GetWorldCenter(), body.GetWorldCenter()) < b2_linearSlop;
        };
        if (body.GetType() == b2_dynamicBody && std::any_of(_bodies.begin(), _bodies.begin() + i, isCoincident)) {
            const b2Vec2 direction = b2Rot(GoldenAngle * static_cast<float>(i)).GetXAxis();
            body.SetTransform(body.GetPosition() + 4 * b2_linearSlop * direction, body.GetAngle());
        }
    }
}

void Physics::DeliverContacts() {
    _contacts->Deliver();
}

} // namespace Loom
