#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "core/Reflection.h"
#include "engine/Tasks/Waits.h"

#include <vector>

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

    /// Runs a timed routine up to its first wait now, and on from there until the component is destroyed or its object
    /// deactivated; disabling the component doesn't stop it. On an inactive object it doesn't run at all.
    TaskHandle StartRoutine(Task<> routine);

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
    bool CanRunRoutines() const;

    struct Listing {
        bool IsWanted = true;
        bool IsListed = false;
    };

    SceneObject* _object = nullptr;
    std::vector<TaskHandle> _routines;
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
