#pragma once

#include "quorframework/Ordering/QuorTypeLinks.h"

#include <map>
#include <ranges>

namespace QuorFramework::QuorOrderer {

/// The working tables of one ordering. A prev system of S must run before S, a next system after it.
class Cache {
public:
    void AddSystemSignalRead(Core::TypeId system, Core::TypeId signal) { _systemToReadSignals.Add(system, signal); }
    void AddSystemSignalWrite(Core::TypeId system, Core::TypeId signal) { _signalToWriteSystems.Add(signal, system); }
    /// These two are empty when there is none.
    auto TryGetSignalsThatSystemRead(Core::TypeId system) const { return _systemToReadSignals.Of(system); }
    auto TryGetSystemsThatWriteSignal(Core::TypeId signal) const { return _signalToWriteSystems.Of(signal); }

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
    /// The positive priorities, and the negative ones, each with its systems and highest first.
    auto EnumerateBeforeAllSystems() const {
        return std::ranges::subrange(_priorityToSystems.begin(), _priorityToSystems.lower_bound(0));
    }
    auto EnumerateAfterAllSystems() const {
        return std::ranges::subrange(_priorityToSystems.upper_bound(0), _priorityToSystems.end());
    }
    /// Each priority, highest first, paired with its own systems and, before them, with those of every higher one.
    std::vector<std::pair<int, Core::TypeId>> EnumeratePrioritySystemPairsFromMaxToMinCopy() const;

private:
    QuorTypeLinks _systemToReadSignals;
    QuorTypeLinks _signalToWriteSystems;
    QuorTypeLinks _systemToPrevSystems;
    QuorTypeLinks _systemToNextSystems;
    std::map<int, QuorTypeList, std::greater<>> _priorityToSystems;
    std::unordered_map<Core::TypeId, int> _systemToPriority;
};

} // namespace QuorFramework::QuorOrderer
