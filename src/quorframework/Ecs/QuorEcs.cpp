/*
 * Ties the entities, component pools and filters of a context together. Pools and filter cores are
 * made on first request and kept behind unique_ptr, so references to them survive the growth of
 * the vectors; Clear empties them but drops none. A new core is subscribed to the pools of its
 * types, which report later attaches and detaches to it.
 */
#include "quorframework/Ecs/QuorEcs.h"

namespace QuorFramework {

namespace {

constexpr int EntitiesBaseCapacity = 16;

} // namespace

QuorEcs::QuorEcs() : _entities(EntitiesBaseCapacity) {}

QuorEcs::~QuorEcs() = default;

[[gnu::flatten]] void QuorEcs::DestroyEnt(QuorEnt entity) {
    for (const auto& pool : _compPools) {
        if (pool->Has(entity))
            pool->RemoveWithoutCb(entity);
    }
    // The pools detached silently, since reporting the loss of an excluded component could bring
    // the dying entity into a filter. Each core is told once instead, before the entity itself
    // ends.
    for (const auto& core : _filtersCores)
        core->OnIncCompRemovedOrExcAdded(entity);
    _entities.Destroy(entity);
}

void QuorEcs::Clear() {
    _entities.Clear();
    for (const auto& pool : _compPools)
        pool->Clear();
    for (const auto& core : _filtersCores)
        core->Clear();
}

IQuorCompPoolInternal& QuorEcs::GetPool(const QuorCompType& type) {
    for (const auto& pool : _compPools) {
        if (pool->CompType() == type.Id)
            return *pool;
    }
    return *_compPools.emplace_back(type.CreatePool(_entities));
}

QuorFilterCore& QuorEcs::GetFilterCore(const QuorFilterType& type) {
    const QuorFilterCore::Pools included = GetPools(type.Included);
    const QuorFilterCore::Pools excluded = GetPools(type.Excluded);
    // Each component type has one pool, so comparing the pools' owner maps compares the types.
    for (const auto& core : _filtersCores) {
        if (core->IsOver(included, excluded))
            return *core;
    }

    QuorFilterCore& core = *_filtersCores.emplace_back(std::make_unique<QuorFilterCore>(_entities, included, excluded));
    for (const QuorCompType* comp : type.Included)
        GetPool(*comp).AddIncFilter(core);
    for (const QuorCompType* comp : type.Excluded)
        GetPool(*comp).AddExcFilter(core);
    return core;
}

QuorFilterCore::Pools QuorEcs::GetPools(std::span<const QuorCompType* const> types) {
    QuorFilterCore::Pools pools;
    for (const QuorCompType* type : types)
        pools.push_back(&GetPool(*type).Owners());
    return pools;
}

} // namespace QuorFramework
