#pragma once

#include "core/TypeId.h"
#include "quorframework/Common/QuorOrderedMap.h"

#include <algorithm>
#include <span>
#include <vector>

namespace QuorFramework {

using QuorTypeList = std::vector<Core::TypeId>;

/// Links from types to sets of types. Keys and sets keep the order of insertion: the run order depends on it.
class QuorTypeLinks {
public:
    /// Links `from` to `to`; a link that exists keeps its place.
    void Add(Core::TypeId from, Core::TypeId to) {
        QuorTypeList& targets = _links[from];
        if (std::ranges::find(targets, to) == targets.end())
            targets.push_back(to);
    }

    /// The types that `from` links to directly.
    std::span<const Core::TypeId> Of(Core::TypeId from) const {
        const QuorTypeList* targets = _links.Find(from);
        return targets ? std::span(*targets) : std::span<const Core::TypeId>();
    }

    auto begin() const { return _links.begin(); }
    auto end() const { return _links.end(); }

private:
    QuorOrderedMap<Core::TypeId, QuorTypeList> _links;
};

} // namespace QuorFramework
