/*
 * Creates pools on demand, one per entry type, and passes frame boundaries and clearing to them in
 * creation order.
 */
#include "quorframework/Pools/QuorPoolsContext.h"

namespace QuorFramework {

IQuorPoolInternal& QuorPoolsContext::GetPool(const QuorEntryType& type) {
    const auto known = _map.find(type.Id);
    IQuorPoolInternal& pool = known != _map.end() ? *known->second : AddPool(type);
    // Callers downcast the result statically, so a type already pooled under another class must be
    // stopped here.
    if (const Core::TypeId actual = Core::TypeId::OfObject(pool); actual != type.PoolClass)
        throw Core::CastError("{} is not a {}", actual.Name(), type.PoolClass.Name());
    return pool;
}

IQuorPoolInternal& QuorPoolsContext::AddPool(const QuorEntryType& type) {
    IQuorPoolInternal& pool = *_all.emplace_back(type.CreatePool());
    // The map does not own the pool; `_all` does.
    _map[type.Id] = &pool;
    return pool;
}

void QuorPoolsContext::OnNextFrame() {
    for (const auto& pool : _all)
        pool->OnNextFrame();
}

void QuorPoolsContext::Clear() {
    for (const auto& pool : _all)
        pool->Clear();
}

} // namespace QuorFramework
