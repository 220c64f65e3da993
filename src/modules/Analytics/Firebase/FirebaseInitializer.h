#pragma once

#include "core/Event.h"
#include "modules/Sdks/Sdks.h"

namespace PelluxModules {

/// Starts the events service once, for all who share it.
class FirebaseInitializer : public Core::Trackable {
public:
    explicit FirebaseInitializer(std::shared_ptr<IEventsSdk> sdk) : _sdk(std::move(sdk)) {}

    /// Only the first call does anything, and a start that fails is not tried again.
    void Init();
    bool IsInitialized() const { return _currentState == EState::Initialized; }
    /// Calls `onReady` now if the service is ready; else starts it, and calls then if `owner` still exists.
    void WhenReady(const Core::Trackable& owner, std::function<void()> onReady);

    IEventsSdk& Sdk() const { return *_sdk; }

    Core::Event<> EvInitialized;

private:
    enum class EState { NotInitialized, Initializing, Initialized };

    void OnChecked(EDependencyStatus status);

    std::shared_ptr<IEventsSdk> _sdk;
    EState _currentState = EState::NotInitialized;
};

} // namespace PelluxModules
