#pragma once

#include "quorframework/Ordering/QuorTypeLinks.h"

#include <optional>
#include <string>
#include <unordered_map>

/// A depth-first topological sort of system types. Every failure is a QuorOrdererSortingException.
namespace QuorFramework::QuorOrdererTpSort {

/// True while a system's prev systems are being placed, false once it is placed, absent before it is reached.
using VisitStates = std::unordered_map<Core::TypeId, bool>;

/// Appends to `result` each of `items` that is not placed yet, after its prev systems, whatever group those are in.
void Sort(int systemsPriority, const QuorTypeList& items, const QuorTypeLinks& itemToPrevItems,
          VisitStates& itemToVisitState, QuorTypeList& result);

/// Throws for a system anywhere in the table that precedes itself, else for a cycle that `items` lead to.
void ThrowOnCyclic(const QuorTypeList& items, const QuorTypeLinks& itemToPrevItems,
                   const std::optional<std::string>& errorDesc, std::optional<int> systemsPriority);

/// Throws when a system of `items` stands before one of its prev systems.
void ThrowOnFinalCheck(const QuorTypeList& items, const QuorTypeLinks& itemToPrevItems);

} // namespace QuorFramework::QuorOrdererTpSort
