#pragma once

#include <cstddef>
#include <string>

namespace QuorFramework {

/// Names an entity. Ids are reused and generations are not, so a stale handle never reaches a newer entity.
/// The default handle is never alive.
struct QuorEnt {
    int Id = 0;
    int Gen = 0;

    bool operator==(const QuorEnt&) const = default;
    /// Orders by generation, then by id.
    bool operator<(const QuorEnt& other) const { return Gen != other.Gen ? Gen < other.Gen : Id < other.Id; }
    bool operator>(const QuorEnt& other) const { return other < *this; }

    /// "3-7" for id 3 and generation 7.
    std::string ToString() const { return std::to_string(Id) + '-' + std::to_string(Gen); }
};

} // namespace QuorFramework

template <>
struct std::hash<QuorFramework::QuorEnt> {
    std::size_t operator()(QuorFramework::QuorEnt ent) const noexcept {
        return static_cast<unsigned>(ent.Id) + static_cast<unsigned>(ent.Gen);
    }
};
