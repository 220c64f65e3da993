/*
 * Sorts systems by the interfaces they implement when they are added, then calls each list in that
 * order. The group has to be initialised before it can be resumed, and resumed before it can run
 * or be paused; calls out of turn throw.
 */
#include "quorframework/Systems/QuorSystemsGroup.h"

#include "core/Exception.h"

namespace QuorFramework {

namespace {

template <class Interface>
void AddIfImplemented(std::vector<Interface*>& systems, IQuorSystem& system) {
    // IQuorSystem is a virtual base of the interfaces, so a static_cast down from it would not
    // compile. Null means that the system lacks this interface.
    if (auto* implementation = dynamic_cast<Interface*>(&system))
        systems.push_back(implementation);
}

} // namespace

QuorSystemsGroup& QuorSystemsGroup::AddSystem(IQuorSystem& system) {
    if (_isInited)
        throw Core::Exception("Impossible to add system if systems of the group is already inited.");
    // Only the address is kept, so the system has to outlive the group. Adding it twice makes it
    // run twice a frame.
    _allSystems.push_back(&system);
    AddIfImplemented(_initSystems, system);
    AddIfImplemented(_runSystems, system);
    AddIfImplemented(_pauseSystems, system);
    AddIfImplemented(_resumeSystems, system);
    return *this;
}

void QuorSystemsGroup::TryInitSystems(IQuorSystemsInitData& initData) {
    if (_isInited)
        return;
    // Set ahead of the loop, so a system that calls AddSystem from its Init gets an exception
    // instead of growing the list being walked.
    _isInited = true;
    for (IQuorInitSystem* system : _initSystems)
        system->Init(initData);
}

void QuorSystemsGroup::ResumeSystems(IQuorSystemsInitData& initData) {
    ThrowIfNotInited();
    if (_isActive)
        throw Core::Exception("Group is already active!");
    _isActive = true;
    for (IQuorResumeSystem* system : _resumeSystems)
        system->Resume(initData);
}

void QuorSystemsGroup::PauseSystems() {
    ThrowIfNotInited();
    if (!_isActive)
        throw Core::Exception("Group is already inactive!");
    _isActive = false;
    for (IQuorPauseSystem* system : _pauseSystems)
        system->Pause();
}

void QuorSystemsGroup::RunSystems() {
    ThrowIfNotInited();
    if (!_isActive)
        throw Core::Exception("Group is inactive!");
    for (IQuorRunSystem* system : _runSystems)
        system->Run();
}

void QuorSystemsGroup::ThrowIfNotInited() const {
    if (!_isInited)
        throw Core::Exception("Group is not inited!");
}

} // namespace QuorFramework
