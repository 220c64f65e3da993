/*
 * Runs the life of objects and components. Making one goes through Build, LoadTree and
 * RefreshActive in that order; what becomes live is enlisted, and Update and Animate walk those
 * lists. Destroying only queues, and RemoveDestroyed later gives the last callbacks and frees the
 * memory.
 */
#include "engine/Scene/Scene.h"

#include "engine/Engine.h"
#include "engine/Scene/ObjectPlan.h"

#include <utility>

namespace Loom {

Scene::Scene(Engine& engine) : _engine(engine), _root(*this, nullptr, "") {}

SceneObject& Scene::Load(const std::string& name) {
    return Instantiate(*LoadAsset<SceneTemplate>(_engine.Assets(), name), _root);
}

SceneObject& Scene::Instantiate(const SceneTemplate& source, SceneObject& parent, std::optional<Vector2> position) {
    SceneObject& object = source.Plan().Build(parent);
    // Set before LoadTree, so that OnLoaded and OnCreate already see the final position.
    if (position)
        object.SetPosition(*position);
    // RefreshLive ignores components that are not loaded, so loading has to come before
    // activation.
    object.LoadTree();
    object.RefreshActive();
    return object;
}

SceneObject& Scene::Copy(const SceneObject& original, SceneObject& parent) {
    if (!original._plan)
        throw ArgumentError("{} comes from no template and cannot be copied", original.Name());
    SceneObject& object = original._plan->Build(parent);
    object._isActive = original._isActive;
    object.LoadTree();
    object.RefreshActive();
    return object;
}

void Scene::Enlist(Component& component) {
    // IsListed keeps a component from being listed twice, as when it is disabled and enabled again
    // between two walks.
    if (component._update.IsWanted && !std::exchange(component._update.IsListed, true))
        _updated.emplace_back(component);
    if (component._animate.IsWanted && !std::exchange(component._animate.IsListed, true))
        _animated.emplace_back(component);
}

template <class Call>
void Scene::RunList(std::vector<Ref<Component>>& list, Component::Listing Component::*listing, Call call) {
    // What comes alive during the walk has its first turn in the next frame.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].Get(); component && component->_isLive)
            _engine.Log().Guard([&] { call(*component); });

    // Drops what is gone, no longer live or no longer wanted. Clearing IsListed lets Enlist add a
    // component again when it next becomes live.
    std::erase_if(list, [listing](const Ref<Component>& component) {
        if (!component)
            return true;
        Component::Listing& state = (*component).*listing;
        state.IsListed = state.IsWanted && component->_isLive;
        return !state.IsListed;
    });
}

void Scene::Update() {
    RunList(_updated, &Component::_update, [](Component& component) {
        if (!std::exchange(component._isStarted, true))
            component.OnStart();
        // OnStart may have disabled or destroyed the component, and then it gets no update.
        if (component._isLive)
            component.OnUpdate();
    });
}

void Scene::Animate() {
    RunList(_animated, &Component::_animate, [](Component& component) { component.OnAnimate(); });
}

bool Scene::Retire(Component& component) {
    // Needed for the components of a destroyed object, which were not destroyed one by one.
    component._isDestroyed = true;
    component.RefreshLive();
    // Cleared only after RefreshLive, which would skip OnDisable for an unloaded component. It
    // also makes OnDestroy run once, however often the component is retired.
    if (!std::exchange(component._isLoaded, false))
        return false;
    _engine.Log().Guard([&] { component.OnDestroy(); });
    return true;
}

bool Scene::RetireDestroyed() {
    bool isAnyCalled = false;
    // By index: the callbacks may destroy more.
    for (std::size_t i = 0; i < _destroyedComponents.size(); ++i)
        isAnyCalled |= Retire(*_destroyedComponents[i]);
    for (std::size_t i = 0; i < _destroyedObjects.size(); ++i) {
        _retiring.clear();
        // Gathered before the first callback, as callbacks may add components to the object.
        _destroyedObjects[i]->Collect(_retiring);
        for (const Ref<Component>& component : _retiring)
            isAnyCalled |= Retire(*component);
    }
    return isAnyCalled;
}

void Scene::RemoveDestroyed() {
    // A callback may also add to an object that is about to go, and nothing may go while it is still live.
    while (RetireDestroyed()) {
    }

    const auto remove = [](auto& owners, const auto* target) {
        std::erase_if(owners, [target](const auto& owner) { return owner.get() == target; });
    };
    // Components go before objects, because GetObject needs the owner to be still there.
    for (const Ref<Component>& component : _destroyedComponents)
        remove(component->GetObject()._components, component.Get());
    for (const Ref<SceneObject>& object : _destroyedObjects)
        if (object) // It may have gone with its parent.
            remove(object->_parent->_children, object.Get());
    _destroyedComponents.clear();
    _destroyedObjects.clear();
}

void Scene::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : FindAll<Component>())
        if (component->GetObject().IsActiveInScene())
            _engine.Log().Guard([&] { component->OnAppPause(isPaused); });
}

void Scene::Shutdown() {
    for (const Ref<Component>& component : FindAll<Component>())
        _engine.Log().Guard([&] { component->OnAppQuit(); });
    // Destroy only queues a child, so _children keeps its length during the loop.
    for (const auto& child : _root._children)
        child->Destroy();
    for (const auto& component : _root._components)
        component->Destroy();
    RemoveDestroyed();
}

} // namespace Loom
