#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "core/Reflection.h"

namespace Loom {

// The vocabulary of the core is the engine's own.
using namespace Core;

class Engine;
class Scene;
class SceneObject;
class Time;

/// A piece of behaviour or appearance on a scene object. The fields that it lists are the ones a template can set.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    SceneObject& GetObject() const { return *_object; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    const Time& GetTime() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active along with all its parents.
    bool IsLive() const { return _isLive; }

    /// Disables the component at once and removes it from its object at the end of the frame.
    void Destroy();

protected:
    /// Once, when the fields of everything made with it have been read; also on an inactive object. Parents first.
    virtual void OnLoaded() {}
    /// Once, when its object is first active.
    virtual void OnCreate() {}
    /// Whenever it becomes live, and ceases to be.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update in which it is live.
    virtual void OnStart() {}
    /// When the app goes into the background or comes back; also for a disabled component of an active object.
    virtual void OnAppPause(bool /*isPaused*/) {}
    /// When the engine shuts down, before anything is destroyed.
    virtual void OnAppQuit() {}
    /// Just before it is removed, while everything destroyed in the same frame still exists.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    // A component that doesn't override one of these two leaves that per-frame list the first time it is called.

    /// Every frame while live.
    virtual void OnUpdate() { _update.IsWanted = false; }
    /// Every frame while live, after all updates and tweens.
    virtual void OnAnimate() { _animate.IsWanted = false; }

    void RefreshLive();

    struct Listing {
        bool IsWanted = true;
        bool IsListed = false;
    };

    SceneObject* _object = nullptr;
    Listing _update;
    Listing _animate;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isLoaded = false;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
};

} // namespace Loom
