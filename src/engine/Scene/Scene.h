#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

#include <optional>

namespace Loom {

/// Owns every object, calls the components each frame, and removes what was destroyed at the end of the frame.
class Scene {
public:
    explicit Scene(Engine& engine);

    Engine& GetEngine() const { return _engine; }
    SceneObject& Root() { return _root; }
    const SceneObject& Root() const { return _root; }

    /// Makes the template called `name` a child of the root.
    SceneObject& Load(const std::string& name);

    /// Makes the template a child of `parent`: at the world `position` when one is given, else where it is authored.
    SceneObject& Instantiate(const SceneTemplate& source, SceneObject& parent, std::optional<Vector2> position = {});

    template <class T>
    T& Instantiate(const Template<T>& source, SceneObject& parent, std::optional<Vector2> position = {}) {
        return Instantiate(*source, parent, position).template GetComponent<T>();
    }

    /// Makes another object as `original` was authored, with its present active flag, as a child of `parent`.
    SceneObject& Copy(const SceneObject& original, SceneObject& parent);

    template <std::derived_from<Component> T>
    T& Copy(const T& original, SceneObject& parent) {
        return Copy(original.GetObject(), parent).template GetComponent<T>();
    }

    /// The first component of a type, if any; inactive objects included.
    template <class T>
    T* Find() const {
        return _root.FindInChildren<T>();
    }

    /// Every component of a type in tree order; inactive objects included.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return _root.FindAllInChildren<T>();
    }

    /// How many objects and components have been made so far: a frame that leaves it as it was made none.
    std::uint64_t MadeCount() const { return _madeCount; }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void Update();
    void Animate();
    void RemoveDestroyed();
    void NotifyPause(bool isPaused);
    void Shutdown();

    void Enlist(Component& component);
    template <class Call>
    void RunList(std::vector<Ref<Component>>& list, Component::Listing Component::*listing, Call call);
    /// These two disable what is about to be removed and give it its last callback. False when that was done before.
    bool Retire(Component& component);
    bool RetireDestroyed();

    Engine& _engine;
    SceneObject _root;
    std::vector<Ref<Component>> _updated;
    std::vector<Ref<Component>> _animated;
    std::vector<Ref<SceneObject>> _destroyedObjects;
    std::vector<Ref<Component>> _destroyedComponents;
    /// The components of one destroyed object, kept to spare an allocation each time.
    std::vector<Ref<Component>> _retiring;
    std::uint64_t _madeCount = 0;
};

} // namespace Loom
