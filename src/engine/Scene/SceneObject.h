#pragma once

#include "core/TypeId.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Loom {

struct ObjectPlan;

/// A node of the scene: a name, a place in the plane relative to its parent, components and children.
/// The scene owns it; hold it as a Ref. Rotations are degrees, counter-clockwise.
class SceneObject final : public Trackable {
public:
    SceneObject(Scene& scene, SceneObject* parent, std::string name);
    ~SceneObject();

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// None for the root of the scene.
    SceneObject* Parent() const { return _parent; }
    /// Oldest first. Making a child invalidates the span.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    SceneObject& CreateChild(std::string name);
    /// The descendant at `path`: each name, separated by "/", is the nearest object of that name below the last.
    SceneObject* Find(std::string_view path);

    /// The object's own flag.
    bool IsActive() const { return _isActive; }
    /// Active along with all its parents.
    bool IsActiveInScene() const { return _isActiveInScene; }
    void SetActive(bool isActive);

    /// Removes the object and its children at the end of the frame.
    void Destroy();
    /// Whether this very object is waiting to be removed.
    bool IsDestroyed() const { return _isDestroyed; }

    Vector2 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vector2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vector2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vector2 scale);

    Vector2 Position() const { return ToWorld().Origin; }
    float Rotation() const;
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);

    /// From the object's own space into the world.
    const Affine& ToWorld() const {
        if (_isWorldStale)
            RefreshWorld();
        return _toWorld;
    }

    /// In the order they were added. Adding one invalidates the span.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <std::derived_from<Component> T>
    T& AddComponent() {
        Component& component = Attach(std::make_unique<T>());
        Load(component);
        component.RefreshLive();
        return static_cast<T&>(component);
    }

    /// The first component that is a T, if any; T may be an interface.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components)
            if (T* found = As<T>(*component))
                return found;
        return nullptr;
    }

    /// Like FindComponent, but a missing one is a NullError.
    template <class T>
    T& GetComponent() const {
        T* found = FindComponent<T>();
        if (!found)
            ThrowNoComponent(TypeId::Of<T>());
        return *found;
    }

    /// The first T on this object or below it, depth first, inactive objects included.
    template <class T>
    T* FindInChildren() const {
        T* found = FindComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->template FindInChildren<T>();
        return found;
    }

    /// The nearest T on this object or above it.
    template <class T>
    T* FindInParents() const {
        T* found = FindComponent<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// Every T on this object and below it, depth first, inactive objects included.
    template <class T>
    std::vector<Ref<T>> FindAllInChildren() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }

private:
    friend class Scene;
    friend struct ObjectPlan;

    template <class T>
    static T* As(Component& component) {
        return component._isDestroyed ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : _components)
            if (T* found = As<T>(*component))
                all.emplace_back(*found, component->Life());
        for (const auto& child : _children)
            child->Collect(all);
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Load(Component& component);
    void LoadTree();
    void RefreshActive();
    void MarkActive();
    void NotifyActive();
    void MarkWorldStale();
    void RefreshWorld() const;
    [[noreturn]] void ThrowNoComponent(TypeId type) const;

    mutable Affine _toWorld;
    mutable bool _isWorldStale = true;
    bool _isActive = true;
    bool _isActiveInScene;
    bool _isDestroyed = false;
    Vector2 _position{0, 0};
    float _rotation = 0;
    Vector2 _scale{1, 1};

    Scene& _scene;
    SceneObject* _parent;
    /// What the object was made from, for Scene::Copy; none for one made in code.
    const ObjectPlan* _plan = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::string _name;
};

} // namespace Loom
