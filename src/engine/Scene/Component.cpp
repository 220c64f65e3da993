/*
 * Moves a component through its life. Changes of its flags or of its object's activity end in
 * RefreshLive, which compares the new state with the last one, calls back on a difference and
 * enlists the component for the per-frame calls.
 */
#include "engine/Scene/Component.h"

#include "engine/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Tasks/TaskScheduler.h"

#include <utility>

namespace Loom {

Scene& Component::GetScene() const {
    return _object->GetScene();
}

Engine& Component::GetEngine() const {
    return GetScene().GetEngine();
}

const Time& Component::GetTime() const {
    return GetEngine().Time();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshLive();
}

void Component::Destroy() {
    if (std::exchange(_isDestroyed, true))
        return;
    GetScene()._destroyedComponents.emplace_back(*this);
    RefreshLive();
}

TaskHandle Component::StartRoutine(Task<> routine) {
    if (!CanRunRoutines())
        return {};
    const TaskHandle started = GetEngine().Tasks().Start(*this, std::move(routine));
    // Its first steps may have deactivated the object.
    if (!CanRunRoutines())
        started.Stop();
    // Finished handles are dropped at each start, which keeps the list from growing without end.
    std::erase_if(_routines, [](const TaskHandle& earlier) { return !earlier.IsRunning(); });
    return _routines.emplace_back(started);
}

bool Component::CanRunRoutines() const {
    return _object->IsActiveInScene() && !_isDestroyed;
}

void Component::RefreshLive() {
    // The list is emptied before the first Stop, so that the loop walks a list that nobody else
    // can change.
    if (!CanRunRoutines())
        for (const TaskHandle& routine : std::exchange(_routines, {}))
            routine.Stop();
    if (!_isLoaded)
        return;
    Log& log = GetEngine().Log();
    if (_object->IsActiveInScene() && !_isDestroyed && !std::exchange(_isCreated, true))
        log.Guard([this] { OnCreate(); });

    // Worked out after OnCreate, which may have disabled or destroyed the component.
    const bool isLive = _isEnabled && !_isDestroyed && _object->IsActiveInScene();
    if (std::exchange(_isLive, isLive) == isLive)
        return;
    if (isLive)
        GetScene().Enlist(*this);
    log.Guard([&] { isLive ? OnEnable() : OnDisable(); });
}

} // namespace Loom
