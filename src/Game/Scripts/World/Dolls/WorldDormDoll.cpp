/*
 * Keeps a list of the dorm dolls that this one touches, fed by the collider's begin and end
 * events, with the oldest contact in front. A drag makes the body static, disables the collider
 * and empties the list; OnDragEnd, which also runs at each spawn, turns physics back on.
 */
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"

#include "engine/Scene/ComponentType.h"
#include "engine/Time.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

// Limits what ForceUpdateCollidedDolls can read at once. Contacts that come by events may exceed
// it, and the vector then grows.
constexpr int MaxContacts = 8;

} // namespace

LOOM_COMPONENT(WorldDormDoll)

void WorldDormDoll::OnLoaded() {
    _contacts.reserve(MaxContacts);
    _rbCollider->EvContactBegan.Subscribe(*this, [this](Ref<Collider> other) { AddContact(other); });
    _rbCollider->EvContactEnded.Subscribe(*this, [this](Ref<Collider> other) {
        std::erase_if(_contacts, [&](const Contact& contact) { return contact.Other == other; });
    });
}

void WorldDormDoll::OnDragBegin() {
    WorldDraggableDoll::OnDragBegin();
    _rb->SetStatic(true);
    _rbCollider->SetEnabled(false);
    GetObject().SetRotation(0);
    // Drops the contacts at once, whether or not the disabled collider reports their end.
    _contacts.clear();
}

void WorldDormDoll::OnDragEnd() {
    WorldDraggableDoll::OnDragEnd();
    _rb->SetStatic(false);
    _rbCollider->SetEnabled(true);
}

void WorldDormDoll::PopOldestCollidedDoll() {
    if (!_contacts.empty())
        _contacts.erase(_contacts.begin());
}

void WorldDormDoll::ForceUpdateCollidedDolls() {
    // Emptied first, so that contacts still present, even popped ones, are added again with the
    // current time.
    _contacts.clear();
    std::array<Ref<Collider>, MaxContacts> touching;
    for (const Ref<Collider>& other : std::span(touching).first(_rbCollider->GetContacts(touching)))
        AddContact(other);
}

void WorldDormDoll::AddContact(Ref<Collider> other) {
    WorldDormDoll* doll = other ? other->GetObject().FindComponent<WorldDormDoll>() : nullptr;
    // A collider already listed keeps its first time. New ones go to the back, which keeps the
    // list oldest first.
    if (doll && std::ranges::find(_contacts, other, &Contact::Other) == _contacts.end())
        _contacts.push_back({other, doll, GetTime().Now()});
}

} // namespace Game
