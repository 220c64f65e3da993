/*
 * Turns signal use and ordering attributes into links between systems, then sorts the systems
 * group by group. One Cache is filled in a fixed sequence: signal links, attribute links, then
 * priorities, which spread along the links and so need all of them in place. The sort takes the
 * groups from the highest priority to the lowest, and the caller's list is replaced only after the
 * final check has passed.
 */
#include "quorframework/Ordering/QuorOrderer.h"

#include "core/Exception.h"
#include "quorframework/Ordering/QuorOrdererCache.h"
#include "quorframework/Ordering/QuorOrdererTpSort.h"
#include "quorframework/Reflection/QuorReflection.h"

namespace QuorFramework::QuorOrderer {

namespace {

using Core::TypeId;
using QuorReflection::EKind;

void AddDependenciesFromSignals(Cache& cache, const QuorTypeList& systems) {
    for (TypeId system : systems) {
        for (const auto& [kind, signal] : QuorReflection::EnumerateSystemFields(system)) {
            if (kind == EKind::SignalRead)
                cache.AddSystemSignalRead(system, signal);
            else if (kind == EKind::SignalWrite)
                cache.AddSystemSignalWrite(system, signal);
        }
    }
    // This needs a second pass: a writer may be listed after its reader, so all writes must be
    // known first.
    for (TypeId reader : systems) {
        for (TypeId signal : cache.TryGetSignalsThatSystemRead(reader)) {
            for (TypeId writer : cache.TryGetSystemsThatWriteSignal(signal))
                cache.AddSystemsDependency(writer, reader);
        }
    }
}

void AddDirectBeforeAfterDependencies(Cache& cache, const QuorTypeList& systems) {
    for (TypeId system : systems) {
        for (const QuorAttribute& attribute : QuorReflection::EnumerateAttributes(system)) {
            if (const auto* after = std::get_if<QuorAfterAttribute>(&attribute))
                cache.AddSystemsDependency(after->PrevSystem, system);
            else if (const auto* before = std::get_if<QuorBeforeAttribute>(&attribute))
                cache.AddSystemsDependency(system, before->NextSystem);
        }
    }
}

/// Gives a positive priority to the systems before `source`, a negative one to those after it, where they have none.
void SpreadPriority(Cache& cache, TypeId source, int priority) {
    const bool isBefore = priority > 0;
    for (TypeId reached : isBefore ? cache.EnumerateAllPrevSystems(source) : cache.EnumerateAllNextSystems(source)) {
        // With a source of priority 3, a system before it that has none gets 3, one with 4 keeps
        // it, and one with 1 throws, as its group would run too late.
        const int own = cache.GetSystemPriority(reached);
        if (own == 0)
            cache.SetSystemPriority(reached, priority);
        else if (own < priority)
            throw Core::Exception("system {0} should go {1} {2} (priority: {3}), but {0} specifies priority {4}",
                                  reached.FullName(), isBefore ? "before" : "after", source.FullName(), priority, own);
    }
}

void SplitIntoPriorities(Cache& cache, const QuorTypeList& systems) {
    // All systems get their own priorities before any is spread, because a spread value must be
    // compared with what the reached system itself asks for.
    for (TypeId system : systems) {
        for (const QuorAttribute& attribute : QuorReflection::EnumerateAttributes(system)) {
            // The added 1 keeps an attribute priority of 0 apart from the ordinary 0:
            // QuorBeforeAll(0) gives 1, QuorAfterAll(0) gives -1 and QuorAfterAll(2) gives -3.
            if (const auto* afterAll = std::get_if<QuorAfterAllAttribute>(&attribute))
                cache.SetSystemPriority(system, -(afterAll->Priority + 1));
            else if (const auto* beforeAll = std::get_if<QuorBeforeAllAttribute>(&attribute))
                cache.SetSystemPriority(system, beforeAll->Priority + 1);
        }
    }

    // A negative priority spreads from the before-all systems too, so it reaches whatever follows one of those. The
    // game's run order relies on that.
    for (const auto& [priority, source] : cache.EnumeratePrioritySystemPairsFromMaxToMinCopy())
        SpreadPriority(cache, source, priority);
}

QuorTypeList SortByPriorities(const Cache& cache, const QuorTypeList& systems) {
    // The groups share these states, so a system that an earlier group pulled in as a prev system
    // is not placed again by its own group.
    QuorOrdererTpSort::VisitStates visitStates;
    QuorTypeList result;
    const auto sort = [&](int priority, const QuorTypeList& group) {
        QuorOrdererTpSort::Sort(priority, group, cache.GetSystemToPrevSystemsMap(), visitStates, result);
    };

    // The copy keeps the listed order, which the sort follows where no link says otherwise.
    QuorTypeList ordinary = systems;
    std::erase_if(ordinary, [&](TypeId system) { return cache.GetSystemPriority(system) != 0; });

    for (const auto& [priority, group] : cache.EnumerateBeforeAllSystems())
        sort(priority, group);
    sort(0, ordinary);
    for (const auto& [priority, group] : cache.EnumerateAfterAllSystems())
        sort(priority, group);
    return result;
}

} // namespace

void Order(QuorTypeList& systems, bool isVerboseSanitizing) {
    if (systems.size() == 1)
        return;

    Cache cache;
    // A check after each stage ties a cycle to the stage that closed it. Without the flag, a cycle
    // comes to light only in the sort.
    const auto sanitize = [&](const char* stage) {
        if (isVerboseSanitizing)
            QuorOrdererTpSort::ThrowOnCyclic(systems, cache.GetSystemToPrevSystemsMap(), stage, std::nullopt);
    };
    AddDependenciesFromSignals(cache, systems);
    sanitize("sanitize after consuming/producing");
    AddDirectBeforeAfterDependencies(cache, systems);
    sanitize("sanitize after QuorAfter/QuorBefore");
    SplitIntoPriorities(cache, systems);

    QuorTypeList result = SortByPriorities(cache, systems);
    QuorOrdererTpSort::ThrowOnFinalCheck(result, cache.GetSystemToPrevSystemsMap());
    systems = std::move(result);
}

} // namespace QuorFramework::QuorOrderer
