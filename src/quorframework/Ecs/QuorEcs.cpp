#include "quorframework/Ecs/QuorEcs.h"

#include <algorithm>

namespace QuorFramework {

namespace {

constexpr int EntitiesBaseCapacity = 16;

} // namespace

QuorEcs::QuorEcs() : _entities(EntitiesBaseCapacity) {}

QuorEcs::~QuorEcs() = default;

void QuorEcs::DestroyEnt(QuorEnt entity) {
    for (const CompEntry& comp : _comps) {
        if (comp.Pool->Has(entity))
            comp.Pool->RemoveWithoutCb(entity);
    }
    for (const auto& core : _filtersCores)
        core->OnIncCompRemovedOrExcAdded(entity);
    _entities.Destroy(entity);
}

void QuorEcs::Clear() {
    _entities.Clear();
    for (const CompEntry& comp : _comps)
        comp.Pool->Clear();
    for (const auto& core : _filtersCores)
        core->Clear();
}

IQuorCompPoolInternal& QuorEcs::GetPool(const QuorCompType& type) {
    for (const CompEntry& comp : _comps) {
        if (comp.Pool->CompType() == type.Id)
            return *comp.Pool;
    }
    _comps.push_back({type.CreatePool({_entities, *this, Core::Count(_comps)})});
    return *_comps.back().Pool;
}

QuorFilterCore& QuorEcs::GetFilterCore(const QuorFilterType& type) {
    const QuorFilterCore::Pools included = SortedPools(type.Included);
    const QuorFilterCore::Pools excluded = SortedPools(type.Excluded);
    for (const auto& core : _filtersCores) {
        if (core->IsOver(included, excluded))
            return *core;
    }

    QuorFilterCore& core = *_filtersCores.emplace_back(std::make_unique<QuorFilterCore>(_entities, included, excluded));
    for (const IQuorCompPoolInternal* pool : included)
        _comps[pool->PoolIndex()].IncFilters.push_back(&core);
    for (const IQuorCompPoolInternal* pool : excluded)
        _comps[pool->PoolIndex()].ExcFilters.push_back(&core);
    return core;
}

void QuorEcs::OnCompAdded(int poolIndex, QuorEnt ent) {
    const CompEntry& comp = _comps[poolIndex];
    for (QuorFilterCore* core : comp.IncFilters)
        core->OnIncCompAddedOrExcRemoved(ent);
    for (QuorFilterCore* core : comp.ExcFilters)
        core->OnIncCompRemovedOrExcAdded(ent);
}

void QuorEcs::OnCompRemoved(int poolIndex, QuorEnt ent) {
    const CompEntry& comp = _comps[poolIndex];
    for (QuorFilterCore* core : comp.IncFilters)
        core->OnIncCompRemovedOrExcAdded(ent);
    for (QuorFilterCore* core : comp.ExcFilters)
        core->OnIncCompAddedOrExcRemoved(ent);
}

QuorFilterCore::Pools QuorEcs::SortedPools(std::span<const QuorCompType* const> types) {
    QuorFilterCore::Pools pools;
    for (const QuorCompType* type : types)
        pools.push_back(&GetPool(*type));
    std::ranges::sort(pools, {}, &IQuorCompPoolInternal::PoolIndex);
    return pools;
}

} // namespace QuorFramework
