/*
 * Moves from NotInitialized through Initializing to Initialized, driven by the dependency check
 * that Init starts and OnChecked ends.
 */
#include "modules/Analytics/Firebase/FirebaseInitializer.h"

#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

void FirebaseInitializer::Init() {
    if (_currentState != EState::NotInitialized)
        return;
    _currentState = EState::Initializing;
    // The reference to this object is tested in the callback because the answer may come after the
    // object is gone.
    _sdk->CheckDependencies([self = Core::Ref(*this)](EDependencyStatus status) {
        if (self)
            self->OnChecked(status);
    });
}

void FirebaseInitializer::OnChecked(EDependencyStatus status) {
    if (status != EDependencyStatus::Available) {
        AnalyticsLog.Error("[Firebase Initializer] Could not resolve all Firebase dependencies: {}",
                           Core::EnumName(status));
        // The state stays Initializing, which makes later calls of Init return at once.
        return;
    }
    _sdk->EnableCollection();
    AnalyticsLog.Verbose("[Firebase Initializer] Firebase SDK has been initialized");
    // Set before the event is raised, so a listener that asks IsInitialized gets true.
    _currentState = EState::Initialized;
    EvInitialized.Raise();
}

void FirebaseInitializer::WhenReady(const Core::Trackable& owner, std::function<void()> onReady) {
    if (IsInitialized()) {
        onReady();
        return;
    }
    // Subscribed before Init, or an answer given during Init would be missed.
    EvInitialized.Subscribe(owner, std::move(onReady));
    Init();
}

} // namespace PelluxModules
