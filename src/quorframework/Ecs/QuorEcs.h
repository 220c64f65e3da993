#pragma once

#include "quorframework/Ecs/QuorFilter.h"

namespace QuorFramework {

/// The entities of a context, with their components and filters. Handles stay good for its whole life.
class QuorEcs {
public:
    QuorEcs();
    QuorEcs(const QuorEcs&) = delete;
    ~QuorEcs();

    QuorEnt CreateEnt() { return _entities.Create(); }
    bool IsEntAlive(QuorEnt entity) const { return _entities.IsAlive(entity); }

    /// Ends an entity with its components; a handle that is not alive is ignored. A filter that is being iterated
    /// still yields the dead handle until its outermost iteration ends.
    void DestroyEnt(QuorEnt entity);

    /// Ends every entity.
    void Clear();

    template <class T>
    IQuorCompGet<T> GetCompGetter() {
        return GetCompFull<T>();
    }

    template <class T>
    IQuorCompFull<T> GetCompFull() {
        return IQuorCompFull<T>(static_cast<QuorCompPool<T>&>(GetPool(QuorCompTypeOf<T>)));
    }

    /// A filter of the class `Filter`: `GetFilter<QuorFilter<A, B>::Exc<C>>()`.
    template <class Filter>
    Filter GetFilter() {
        return Filter(GetFilterCore(static_cast<const QuorFilterType&>(Filter::FieldType())));
    }

    /// The pool of a component type, made on first request.
    IQuorCompPoolInternal& GetPool(const QuorCompType& type);
    /// The core of a filter class, made on first request and shared by every class that names the same types.
    QuorFilterCore& GetFilterCore(const QuorFilterType& type);

private:
    QuorFilterCore::Pools GetPools(std::span<const QuorCompType* const> types);

    QuorEntities _entities;
    std::vector<std::unique_ptr<IQuorCompPoolInternal>> _compPools;
    std::vector<std::unique_ptr<QuorFilterCore>> _filtersCores;
};

/// A system's field that holds the ECS: `_ecs->CreateEnt()`.
class QuorEcsHandle : public QuorHandle {
public:
    QuorEcsHandle() = default;
    explicit QuorEcsHandle(QuorEcs& ecs) : QuorHandle(&ecs) {}

    QuorEcs& operator*() const { return Target<QuorEcs, QuorEcsHandle>(); }
    QuorEcs* operator->() const { return &**this; }

    static const QuorType& FieldType() { return QuorPlainType<QuorEcs>; }
};

} // namespace QuorFramework
