#pragma once

#include "quorframework/Common/QuorSet.h"
#include "quorframework/Ecs/QuorEnt.h"

#include <span>

namespace QuorFramework {

/// Hands out entity handles and tells the live ones from the stale.
class QuorEntities {
public:
    explicit QuorEntities(int baseCapacity);

    /// A new entity, on the id that was freed last or else the lowest unused one.
    QuorEnt Create();

    bool IsAlive(QuorEnt ent) const {
        if (static_cast<std::size_t>(ent.Id) >= _idToState.size())
            return false;
        const IdState& state = _idToState[ent.Id];
        return state.Gen == ent.Gen && state.AliveIdx >= 0;
    }

    /// Ends an entity; a handle that is not alive is ignored.
    void Destroy(QuorEnt ent);

    /// Ends every entity. Ids start from 0 again and generations count on.
    void Clear();

    std::span<const QuorEnt> GetAllAlive() const { return _alive; }

private:
    struct IdState {
        int Gen = 0;
        /// The position in the alive list, or -1.
        int AliveIdx = -1;
    };

    /// Only the pointers of this store matter: they are the ids.
    QuorSet<std::byte> _set;
    std::vector<IdState> _idToState;
    std::vector<QuorEnt> _alive;
};

} // namespace QuorFramework
