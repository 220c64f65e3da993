#pragma once

#include "quorframework/Ecs/QuorEntMap.h"
#include "quorframework/Ecs/QuorEntities.h"

namespace QuorFramework {

/// The entities that have a component in every included pool and in no excluded one. A new member goes last, and the
/// last member takes the place of one that leaves. Changes made during an iteration wait for the outermost to end.
class QuorFilterCore {
public:
    /// Component pools, each by its map of the entities that have the component.
    using Pools = std::vector<const QuorEntMap*>;

    /// Starts with the suitable live entities.
    QuorFilterCore(const QuorEntities& entities, Pools incCompsPools, Pools excCompsPools);
    QuorFilterCore(const QuorFilterCore&) = delete;

    /// Whether these are its pools, in whatever order.
    bool IsOver(const Pools& incCompsPools, const Pools& excCompsPools) const;

    /// Takes the entity in if it is suitable.
    void OnIncCompAddedOrExcRemoved(QuorEnt ent) {
        if (_goingIteratorsCount > 0) [[unlikely]]
            AddDelayedOp(true, ent);
        else if (!_entityIdToIdx.Has(ent) && IsSuitable(ent))
            AddEntity(ent);
    }

    /// Drops the entity if it is a member.
    void OnIncCompRemovedOrExcAdded(QuorEnt ent) {
        if (_goingIteratorsCount > 0) [[unlikely]]
            AddDelayedOp(false, ent);
        else
            TryRemoveEntity(ent);
    }

    /// Drops the members and the queue. A running iteration goes on over the handles it began with.
    void Clear();

    /// The members, which stay in place until the matching EndIteration.
    std::span<const QuorEnt> BeginIteration() {
        ++_goingIteratorsCount;
        return Members();
    }

    void EndIteration() {
        if (--_goingIteratorsCount == 0 && !_delayedOps.empty())
            ApplyDelayedOps();
    }

    std::span<const QuorEnt> Members() const { return {_entities.data(), static_cast<std::size_t>(_entitiesCount)}; }

private:
    struct DelayedOp {
        bool IsTryAdd;
        QuorEnt Entity;
    };

    bool IsSuitable(QuorEnt ent) const {
        for (const QuorEntMap* pool : _incCompsPools) {
            if (!pool->Has(ent))
                return false;
        }
        for (const QuorEntMap* pool : _excCompsPools) {
            if (pool->Has(ent))
                return false;
        }
        return true;
    }

    void AddEntity(QuorEnt ent) {
        QuorArrayHelper::ResizeOnDemand(_entities, _entitiesCount);
        const int index = _entitiesCount++;
        _entityIdToIdx.Add(ent, index);
        _entities[index] = ent;
    }

    void TryRemoveEntity(QuorEnt ent) {
        if (!_entityIdToIdx.Has(ent))
            return;
        const QuorEnt last = _entities[--_entitiesCount];
        const int index = _entityIdToIdx.Remove(ent);
        _entities[index] = last;
        _entityIdToIdx[last] = index;
    }

    [[gnu::cold]] void AddDelayedOp(bool isTryAdd, QuorEnt ent);
    void ApplyDelayedOps();

    Pools _incCompsPools;
    Pools _excCompsPools;
    std::vector<QuorEnt> _entities;
    int _entitiesCount = 0;
    int _goingIteratorsCount = 0;
    QuorEntMap _entityIdToIdx;
    std::vector<DelayedOp> _delayedOps;
};

} // namespace QuorFramework
