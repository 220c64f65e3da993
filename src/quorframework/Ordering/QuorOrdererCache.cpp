/*
 * Keeps the dependency links of one ordering in both directions along with its priority groups,
 * and walks the links to list all that must come before or after a system.
 */
#include "quorframework/Ordering/QuorOrdererCache.h"

namespace QuorFramework::QuorOrderer {

namespace {

using Core::TypeId;

void Visit(const QuorTypeLinks& links, TypeId system, QuorTypeList& visited) {
    // This test also ends the walk on a cycle, which may still be there when priorities are
    // spread.
    if (std::ranges::find(visited, system) != visited.end())
        return;
    visited.push_back(system);
    for (TypeId linked : links.Of(system))
        Visit(links, linked, visited);
}

QuorTypeList ReachableFrom(const QuorTypeLinks& links, TypeId start) {
    QuorTypeList visited;
    Visit(links, start, visited);
    // Visit puts the start first, so this drops just the start. A cycle that leads back to it does
    // not list it again.
    visited.erase(visited.begin());
    return visited;
}

} // namespace

void Cache::AddSystemsDependency(TypeId prevSystem, TypeId nextSystem) {
    _systemToPrevSystems.Add(nextSystem, prevSystem);
    _systemToNextSystems.Add(prevSystem, nextSystem);
}

QuorTypeList Cache::EnumerateAllPrevSystems(TypeId system) const {
    return ReachableFrom(_systemToPrevSystems, system);
}

QuorTypeList Cache::EnumerateAllNextSystems(TypeId system) const {
    return ReachableFrom(_systemToNextSystems, system);
}

void Cache::SetSystemPriority(TypeId system, int priority) {
    // The old group may become empty here, but its key stays in the map.
    if (const int old = GetSystemPriority(system); old != 0)
        std::erase(_priorityToSystems[old], system);
    _systemToPriority[system] = priority;
    _priorityToSystems[priority].push_back(system);
}

int Cache::GetSystemPriority(TypeId system) const {
    const auto position = _systemToPriority.find(system);
    return position == _systemToPriority.end() ? 0 : position->second;
}

std::vector<int> Cache::GetSortedPriorities() const {
    std::vector<int> priorities;
    for (const auto& [priority, systems] : _priorityToSystems)
        priorities.push_back(priority);
    return priorities;
}

std::vector<std::pair<int, TypeId>> Cache::EnumeratePrioritySystemPairsFromMaxToMinCopy() const {
    std::vector<std::pair<int, TypeId>> pairs;
    QuorTypeList passed;
    // The list of passed systems grows with each step. With A at 3, B at 1 and C at -1 the pairs
    // are (3, A), (1, A), (1, B), (-1, A), (-1, B), (-1, C).
    for (int priority : GetSortedPriorities()) {
        std::ranges::copy(_priorityToSystems.at(priority), std::back_inserter(passed));
        for (TypeId system : passed)
            pairs.emplace_back(priority, system);
    }
    return pairs;
}

} // namespace QuorFramework::QuorOrderer
