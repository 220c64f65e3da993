#include "engine/Scene/Component.h"

#include "engine/Engine.h"
#include "engine/Scene/Scene.h"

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

void Component::RefreshLive() {
    if (!_isLoaded)
        return;
    Log& log = GetEngine().Log();
    if (_object->IsActiveInScene() && !_isDestroyed && !std::exchange(_isCreated, true))
        log.Guard([this] { OnCreate(); });

    const bool isLive = _isEnabled && !_isDestroyed && _object->IsActiveInScene();
    if (std::exchange(_isLive, isLive) == isLive)
        return;
    if (isLive)
        GetScene().Enlist(*this);
    log.Guard([&] { isLive ? OnEnable() : OnDisable(); });
}

} // namespace Loom
