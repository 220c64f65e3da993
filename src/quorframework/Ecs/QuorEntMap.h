#pragma once

#include "quorframework/Common/QuorArrayHelper.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace QuorFramework {

/// Maps entities to indexes with one array read. An entry keeps its generation, so a stale handle finds nothing.
class QuorEntMap {
public:
    static constexpr int None = -1;

    /// The index of this very handle, or None.
    int Find(QuorEnt ent) const {
        if (static_cast<std::size_t>(ent.Id) >= _entries.size()) [[unlikely]]
            return None;
        const Entry& entry = _entries[ent.Id];
        return entry.Gen == ent.Gen ? entry.Index : None;
    }

    /// Maps a live entity.
    void Set(QuorEnt ent, int index) {
        QuorArrayHelper::ResizeOnDemand(_entries, ent.Id);
        _entries[ent.Id] = {ent.Gen, index};
    }

    /// Changes the index of an entity that is mapped; None unmaps it.
    void Update(QuorEnt ent, int index) { _entries[ent.Id].Index = index; }

    void Clear() {
        for (Entry& entry : _entries)
            entry.Index = None;
    }

private:
    struct Entry {
        int Gen = 0;
        int Index = None;
    };

    std::vector<Entry> _entries;
};

} // namespace QuorFramework
