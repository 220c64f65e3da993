#include "quorframework/Pools/QuorPoolsContext.h"

namespace QuorFramework {

IQuorPoolInternal& QuorPoolsContext::GetPool(const QuorEntryType& type) {
    IQuorPoolInternal*& pool = _map[type.Id];
    if (!pool)
        pool = _all.emplace_back(type.CreatePool()).get();
    if (const Core::TypeId actual = Core::TypeId::OfObject(*pool); actual != type.PoolClass)
        throw Core::CastError("{} is not a {}", actual.Name(), type.PoolClass.Name());
    return *pool;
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
