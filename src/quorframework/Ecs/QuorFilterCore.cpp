/*
 * Fills a filter's member list at the start, and queues the changes that come during an iteration
 * to replay them in order once none runs.
 */
#include "quorframework/Ecs/QuorFilterCore.h"

#include <algorithm>

namespace QuorFramework {

QuorFilterCore::QuorFilterCore(const QuorEntities& entities, Pools incCompsPools, Pools excCompsPools)
    : _incCompsPools(std::move(incCompsPools)), _excCompsPools(std::move(excCompsPools)) {
    for (QuorEnt ent : entities.GetAllAlive())
        OnIncCompAddedOrExcRemoved(ent);
}

bool QuorFilterCore::IsOver(const Pools& incCompsPools, const Pools& excCompsPools) const {
    return std::ranges::is_permutation(_incCompsPools, incCompsPools) &&
           std::ranges::is_permutation(_excCompsPools, excCompsPools);
}

void QuorFilterCore::Clear() {
    _entitiesCount = 0;
    _entityIdToIdx.Clear();
    _delayedOps.clear();
}

void QuorFilterCore::AddDelayedOp(bool isTryAdd, QuorEnt ent) {
    _delayedOps.push_back({isTryAdd, ent});
}

void QuorFilterCore::ApplyDelayedOps() {
    // The iteration count is 0 by now, so these calls act at once and cannot grow the queue under
    // the loop. Suitability is tested here, against the pools as they are now, not as they were
    // when the change was queued.
    for (const DelayedOp& op : _delayedOps) {
        if (op.IsTryAdd)
            OnIncCompAddedOrExcRemoved(op.Entity);
        else
            OnIncCompRemovedOrExcAdded(op.Entity);
    }
    _delayedOps.clear();
}

} // namespace QuorFramework
