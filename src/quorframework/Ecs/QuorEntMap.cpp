/*
 * Empties the map without shrinking it, and grows it by entity id; `_length` must follow each
 * resize, as lookups test against it.
 */
#include "quorframework/Ecs/QuorEntMap.h"

#include "quorframework/Common/QuorArrayHelper.h"

namespace QuorFramework {

void QuorEntMap::Clear() {
    for (Entry& entry : _entries)
        entry.Key = NoKey;
}

void QuorEntMap::Grow(int id) {
    QuorArrayHelper::ResizeOnDemand(_entries, id);
    _length = Core::Count(_entries);
}

} // namespace QuorFramework
