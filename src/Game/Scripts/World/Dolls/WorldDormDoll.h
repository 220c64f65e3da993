#pragma once

#include "Game/Scripts/World/Dolls/WorldDraggableDoll.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialElement.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/PhysicsBody.h"

#include <limits>

namespace Game {

/// A doll that tumbles in the dorm, and knows which others it touches and since when.
class WorldDormDoll final : public WorldDraggableDoll {
public:
    /// The collision time of a doll that touches no other.
    static constexpr double Never = std::numeric_limits<float>::max();

    WorldDormDoll() : WorldDraggableDoll("world_dorm_doll_") {}

    void OnDragBegin() override;
    void OnDragEnd() override;

    SceneObject& GO() const { return GetObject(); }
    WorldTutorialElement& Tutorial() const { return *_tutorial; }
    /// Whether it has come to rest.
    bool IsRbIdle() const { return _rb->IsSleeping(); }

    /// The doll that it has been touching longest, if any, and the game time when that began.
    Ref<WorldDormDoll> OldestCollidedDoll() const { return _contacts.empty() ? nullptr : _contacts.front().Doll; }
    double OldestCollisionTime() const { return _contacts.empty() ? Never : _contacts.front().Since; }
    /// Forgets that contact until the two dolls part and touch again.
    void PopOldestCollidedDoll();
    /// Starts timing every present contact anew.
    void ForceUpdateCollidedDolls();

private:
    struct Contact {
        Ref<Collider> Other;
        Ref<WorldDormDoll> Doll;
        double Since = 0;
    };

    void OnLoaded() override;
    void AddContact(Ref<Collider> other);

    Ref<PhysicsBody> _rb;
    /// On the view's own object.
    Ref<Collider> _rbCollider;
    Ref<WorldTutorialElement> _tutorial;
    /// Oldest first.
    std::vector<Contact> _contacts;

    CORE_DERIVED_FIELDS(WorldDormDoll, WorldDraggableDoll, _rb, _rbCollider, _tutorial)
};

} // namespace Game
