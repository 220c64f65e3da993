#pragma once

#include "quorframework/Ordering/QuorTypeLinks.h"

#include <map>

namespace QuorFramework::QuorOrderer {

/// The working tables of one ordering. A prev system of S must run before S, a next system after it.
class Cache {
public:
    void AddSystemSignalRead(Core::TypeId system, Core::TypeId signal) { _systemToReadSignals.Add(system, signal); }
    void AddSystemSignalWrite(Core::TypeId system, Core::TypeId signal) { _signalToWriteSystems.Add(signal, system); }
    auto GetSignalsThatSystemRead(Core::TypeId system) const { return _systemToReadSignals.Of(system); }
    auto GetSystemsThatWriteSignal(Core::TypeId signal) const { return _signalToWriteSystems.Of(signal); }

    void AddSystemsDependency(Core::TypeId prevSystem, Core::TypeId nextSystem);
    const QuorTypeLinks& GetSystemToPrevSystemsMap() const { return _systemToPrevSystems; }
    /// The direct and indirect prev systems of `system`, depth first, each once.
    QuorTypeList EnumerateAllPrevSystems(Core::TypeId system) const;
    QuorTypeList EnumerateAllNextSystems(Core::TypeId system) const;

    /// Moves `system` to the end of a priority's group. A higher priority runs earlier; 0 is the ordinary group.
    void SetSystemPriority(Core::TypeId system, int priority);
    int GetSystemPriority(Core::TypeId system) const;
    /// Every priority that was ever set, highest first.
    std::vector<int> GetSortedPriorities() const;
    const QuorTypeList& GetSystemsOfPriority(int priority) const { return _priorityToSystems.at(priority); }

private:
    QuorTypeLinks _systemToReadSignals;
    QuorTypeLinks _signalToWriteSystems;
    QuorTypeLinks _systemToPrevSystems;
    QuorTypeLinks _systemToNextSystems;
    std::map<int, QuorTypeList, std::greater<>> _priorityToSystems;
    std::unordered_map<Core::TypeId, int> _systemToPriority;
};

} // namespace QuorFramework::QuorOrderer
