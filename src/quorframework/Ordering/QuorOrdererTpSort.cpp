/*
 * Sorts systems by a depth-first walk along their prev links, and explains the failures. Sort
 * places a system after those it depends on; when its walk meets a cycle, ThrowOnCyclic searches
 * afresh to get the path for the exception. In both walks a system without a visit state has not
 * been reached, true marks one on the current path, and false one that is finished.
 */
#include "quorframework/Ordering/QuorOrdererTpSort.h"

#include "quorframework/Ordering/QuorOrdererSortingException.h"

namespace QuorFramework::QuorOrdererTpSort {

namespace {

using Core::TypeId;

/// Places `item` after its prev systems; false when that meets a cycle.
bool Rec(TypeId item, const QuorTypeLinks& itemToPrevItems, VisitStates& itemToVisitState, QuorTypeList& result) {
    // True means that the item still waits for its own prev systems, so the walk has come round in
    // a cycle. False means that it is already placed, so a system listed twice is placed once.
    if (const auto [state, isNew] = itemToVisitState.try_emplace(item, true); !isNew)
        return !state->second;
    for (TypeId prev : itemToPrevItems.Of(item)) {
        if (!Rec(prev, itemToPrevItems, itemToVisitState, result))
            return false;
    }
    itemToVisitState[item] = false;
    // With C after B and B after A, a call for C pushes A, B, C.
    result.push_back(item);
    return true;
}

std::optional<QuorTypeList> RecFindCycle(TypeId currItem, VisitStates& visitedItems,
                                         const QuorTypeLinks& itemToPrevItems) {
    // A system that was searched to the end leads to no cycle, so it is not searched again.
    if (const auto [state, isNew] = visitedItems.try_emplace(currItem, true); !isNew)
        return state->second ? std::optional(QuorTypeList{currItem}) : std::nullopt;
    for (TypeId prev : itemToPrevItems.Of(currItem)) {
        if (std::optional<QuorTypeList> path = RecFindCycle(prev, visitedItems, itemToPrevItems)) {
            // The path starts with the system where the cycle closed, and each caller adds itself
            // on the way back. If X and Y must each precede the other, a search from X gives X, Y,
            // X.
            path->push_back(currItem);
            return path;
        }
    }
    visitedItems[currItem] = false;
    return std::nullopt;
}

} // namespace

void Sort(int systemsPriority, const QuorTypeList& items, const QuorTypeLinks& itemToPrevItems,
          VisitStates& itemToVisitState, QuorTypeList& result) {
    for (TypeId item : items) {
        if (Rec(item, itemToPrevItems, itemToVisitState, result))
            continue;
        // Rec tells only that there is a cycle, so this call looks for its path and throws with
        // it. The plain failure below covers a search that finds none.
        ThrowOnCyclic(items, itemToPrevItems, std::nullopt, systemsPriority);
        throw QuorOrdererSortingException({.SystemsPriority = systemsPriority});
    }
}

void ThrowOnCyclic(const QuorTypeList& items, const QuorTypeLinks& itemToPrevItems,
                   const std::optional<std::string>& errorDesc, std::optional<int> systemsPriority) {
    // This looks at every system that has prev links, whether or not it is in the given items.
    for (const auto& [item, prevItems] : itemToPrevItems) {
        if (std::ranges::find(prevItems, item) != prevItems.end())
            throw QuorOrdererSortingException(
                {.Desc = errorDesc, .SystemsPriority = systemsPriority, .SelfCyclicItem = item});
    }
    VisitStates visitedItems;
    for (TypeId item : items) {
        if (const std::optional<QuorTypeList> cycle = RecFindCycle(item, visitedItems, itemToPrevItems))
            throw QuorOrdererSortingException({.Desc = errorDesc, .SystemsPriority = systemsPriority, .Cycle = cycle});
    }
}

void ThrowOnFinalCheck(const QuorTypeList& items, const QuorTypeLinks& itemToPrevItems) {
    for (auto next = items.begin(); next != items.end(); ++next) {
        for (TypeId prev : itemToPrevItems.Of(*next)) {
            const auto position = std::ranges::find(items, prev);
            // A prev system that is absent from the list is no failure here; one that stands later
            // is.
            if (position != items.end() && position > next)
                throw QuorOrdererSortingException({.Desc = "final check",
                                                   .SystemsPriority = 0,
                                                   .IssuePrevItem = prev,
                                                   .IssueNextItem = *next,
                                                   .IssueOrder = items});
        }
    }
}

} // namespace QuorFramework::QuorOrdererTpSort
