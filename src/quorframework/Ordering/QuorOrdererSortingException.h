#pragma once

#include "core/Exception.h"
#include "core/TypeId.h"

#include <optional>
#include <string>
#include <vector>

namespace QuorFramework {

/// What went wrong in a sort. Each kind of failure fills only its own fields.
struct QuorSortingFailure {
    /// The stage that failed.
    std::optional<std::string> Desc;
    /// The priority of the group that was being sorted.
    std::optional<int> SystemsPriority;
    std::optional<Core::TypeId> SelfCyclicItem;
    /// A path through a cycle and on to the system where the search began; each must run before the next.
    std::optional<std::vector<Core::TypeId>> Cycle;
    /// A system that stands too late, the system it should precede, and the order they stand in.
    std::optional<Core::TypeId> IssuePrevItem;
    std::optional<Core::TypeId> IssueNextItem;
    std::optional<std::vector<Core::TypeId>> IssueOrder;
};

/// The systems of a group have no valid run order.
class QuorOrdererSortingException : public Core::Exception, public QuorSortingFailure {
public:
    explicit QuorOrdererSortingException(QuorSortingFailure failure);

    /// The details, as several lines of text.
    std::string GetFullMsg() const;
};

} // namespace QuorFramework
