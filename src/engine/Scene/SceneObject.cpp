/*
 * Keeps the tree of objects, with each one's place, activity and components. Setters store local
 * values and mark the world transform stale from there down, and RefreshWorld works it out again.
 * Changes of activity run down the tree twice, first to set flags and then to call components.
 * Children and components are owned here, but the scene removes them.
 */
#include "engine/Scene/SceneObject.h"

#include "core/Exception.h"
#include "engine/Engine.h"
#include "engine/Scene/FindByName.h"
#include "engine/Scene/Scene.h"

#include <utility>

namespace Loom {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : _isActiveInScene(!parent || parent->_isActiveInScene), _scene(scene), _parent(parent), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::CreateChild(std::string name) {
    ++_scene._madeCount;
    return *_children.emplace_back(std::make_unique<SceneObject>(_scene, this, std::move(name)));
}

SceneObject* SceneObject::Find(std::string_view path) {
    // Skipping a destroyed child also hides everything below it from the search.
    const auto forEachChild = [](SceneObject& object, auto&& visit) {
        for (const auto& child : object._children)
            if (!child->_isDestroyed)
                visit(*child);
    };
    return FindByName(*this, path, forEachChild, [](SceneObject& object) -> std::string_view { return object._name; });
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive)
        RefreshActive();
}

void SceneObject::Destroy() {
    if (!_parent)
        throw Exception("the root of the scene cannot be destroyed");
    // Queued once, however often it is called. The components stay live until the scene retires
    // them.
    if (!std::exchange(_isDestroyed, true))
        _scene._destroyedObjects.emplace_back(*this);
}

void SceneObject::SetLocalPosition(Vector2 position) {
    _position = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    _rotation = degrees;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vector2 scale) {
    _scale = scale;
    MarkWorldStale();
}

float SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() + _rotation : _rotation;
}

void SceneObject::SetPosition(Vector2 position) {
    // The parent's transform is undone to get a local position. Under a parent at (10, 0) with
    // scale 2, the world position (14, 0) is stored as (2, 0).
    SetLocalPosition(_parent ? _parent->ToWorld().Inverse().MapPoint(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    // The inverse of Rotation, which adds up the angles of all parents: for 90 degrees under a
    // parent at 30, it stores 60. Angles are not wrapped.
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Set before anything else can use the component, since its scene, engine and activity are all
    // reached through its object.
    component->_object = this;
    ++_scene._madeCount;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Load(Component& component) {
    // The flag is set before the call, so OnLoaded runs once even if the callback leads back here.
    if (!std::exchange(component._isLoaded, true))
        _scene.GetEngine().Log().Guard([&] { component.OnLoaded(); });
}

// The walks below go by index, because a callback may add components and children.

void SceneObject::LoadTree() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        Load(*_components[i]);
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->LoadTree();
}

// All flags change before the first callback, so that a callback sees the whole tree in its new state.
void SceneObject::RefreshActive() {
    MarkActive();
    NotifyActive();
}

void SceneObject::MarkActive() {
    // Reads the parent's flag, so parents must be marked before their children.
    _isActiveInScene = _isActive && (!_parent || _parent->_isActiveInScene);
    for (const auto& child : _children)
        child->MarkActive();
}

void SceneObject::NotifyActive() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->RefreshLive();
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->NotifyActive();
}

void SceneObject::MarkWorldStale() {
    // Everything below a stale object is stale already.
    if (std::exchange(_isWorldStale, true))
        return;
    for (const auto& child : _children)
        child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    const Affine local = Affine::From(_position, _rotation, _scale);
    // The child's own transform applies first, then the parent's. The parent's matrix already
    // includes everything above it.
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _isWorldStale = false;
}

void SceneObject::ThrowNoComponent(TypeId type) const {
    throw NullError("{} has no {}", _name, type.Name());
}

} // namespace Loom
