#pragma once

#include "quorframework/Ecs/QuorEnt.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace QuorFramework {

/// Maps entities to indexes with one array read. An entry keeps its whole handle, so a stale handle finds nothing.
class QuorEntMap {
public:
    /// Whether this very handle is mapped.
    bool Has(QuorEnt ent) const {
        return static_cast<unsigned>(ent.Id) < _length && _entries[ent.Id].Key == KeyOf(ent);
    }

    /// The index of an entity that is mapped.
    int& operator[](QuorEnt ent) { return _entries[ent.Id].Index; }

    /// Maps a live entity.
    void Add(QuorEnt ent, int index) {
        if (static_cast<unsigned>(ent.Id) >= _length) [[unlikely]]
            Grow(ent.Id);
        _entries[ent.Id] = {KeyOf(ent), index};
    }

    /// Unmaps an entity that is mapped, and returns its index.
    int Remove(QuorEnt ent) {
        Entry& entry = _entries[ent.Id];
        entry.Key = NoKey;
        return entry.Index;
    }

    void Clear();

private:
    /// The key of a handle with a negative id, which no lookup gets as far as comparing.
    static constexpr std::uint64_t NoKey = ~std::uint64_t{0};

    struct Entry {
        std::uint64_t Key = NoKey;
        int Index = 0;
    };

    static std::uint64_t KeyOf(QuorEnt ent) { return std::bit_cast<std::uint64_t>(ent); }

    [[gnu::cold]] void Grow(int id);

    std::vector<Entry> _entries;
    /// The length of `_entries`, at hand without a subtraction and a shift.
    unsigned _length = 0;
};

} // namespace QuorFramework
