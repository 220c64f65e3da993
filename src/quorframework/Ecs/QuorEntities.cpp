/*
 * Hands out entity handles and keeps the live ones in a dense array, with each id's position in
 * `_idToState`. Create and Destroy both raise the generation: id 0 starts as 0-1, and after a
 * Destroy comes back as 0-3.
 */
#include "quorframework/Ecs/QuorEntities.h"

namespace QuorFramework {

QuorEntities::QuorEntities(int baseCapacity) : _set(baseCapacity), _idToState(baseCapacity) {
    _alive.reserve(baseCapacity);
}

QuorEnt QuorEntities::Create() {
    const int id = _set.Add();
    QuorArrayHelper::ResizeOnDemand(_idToState, id);
    IdState& state = _idToState[id];
    state.AliveIdx = Core::Count(_alive);
    const QuorEnt ent{id, ++state.Gen};
    _alive.push_back(ent);
    return ent;
}

void QuorEntities::Destroy(QuorEnt ent) {
    if (!IsAlive(ent))
        return;
    IdState& state = _idToState[ent.Id];
    const QuorEnt last = _alive.back();
    _alive[state.AliveIdx] = last;
    _idToState[last.Id].AliveIdx = state.AliveIdx;
    _alive.pop_back();

    // This must come after the move above: when `ent` is itself the last one, that step writes its
    // old position back.
    state.AliveIdx = -1;
    ++state.Gen;
    _set.Remove(ent.Id);
}

void QuorEntities::Clear() {
    for (QuorEnt ent : _alive)
        _idToState[ent.Id].AliveIdx = -1;
    _alive.clear();
    _set.Clear();
}

} // namespace QuorFramework
