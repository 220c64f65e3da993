/*
 * Typed handles through which systems reach the pool of one component type. A handle stores the
 * pool as its untyped base and casts it back to QuorCompPool<T> on each call. FieldType describes
 * the handle by way of QuorCompTypeOf<T>, whose CreatePool lets QuorEcs make the right pool
 * without knowing T. Overloads that take an optional entity check it and then forward to the plain
 * ones.
 */
#pragma once

#include "quorframework/Ecs/QuorCompPool.h"
#include "quorframework/Reflection/QuorHandle.h"

#include <memory>
#include <optional>

namespace QuorFramework {

/// A component type, with the pool that keeps its records.
struct QuorCompType : QuorType {
    // A plain function pointer, so that the description can be constexpr. The new pool keeps a
    // reference to the entities, which must outlive it.
    std::unique_ptr<IQuorCompPoolInternal> (*CreatePool)(const QuorEntities&);
};

template <class T>
inline constexpr QuorCompType QuorCompTypeOf{
    {Core::TypeId::Of<T>()},
    [](const QuorEntities& entities) { return std::unique_ptr<IQuorCompPoolInternal>(new QuorCompPool<T>(entities)); }};

/// Tests, reads, changes and removes components. QuorCompPool says what each operation does.
/// An absent entity has no component, and the operations that need one throw "ent is null".
template <class T>
class IQuorCompGet : public QuorHandle {
public:
    IQuorCompGet() = default;
    // The pool is stored as the base type because GetPool asks for that same type before it casts
    // down.
    explicit IQuorCompGet(QuorCompPool<T>& pool) : QuorHandle(static_cast<IQuorCompPoolInternal*>(&pool)) {}

    bool Has(QuorEnt ent) const { return GetPool().Has(ent); }
    bool Has(std::optional<QuorEnt> ent) const { return ent && Has(*ent); }
    T& Get(QuorEnt ent) const { return GetPool().Get(ent); }
    T& Get(std::optional<QuorEnt> ent) const { return Get(Required(ent)); }
    void Remove(QuorEnt ent) const { GetPool().Remove(ent); }
    void Remove(std::optional<QuorEnt> ent) const { Remove(Required(ent)); }
    bool TryRemove(QuorEnt ent) const { return GetPool().TryRemove(ent); }
    bool TryRemove(std::optional<QuorEnt> ent) const { return ent && TryRemove(*ent); }

    static const QuorType& FieldType() { return QuorGenericType<IQuorCompGet, T, QuorCompTypeOf<T>>; }

protected:
    QuorCompPool<T>& GetPool() const {
        // The downcast is unchecked. It holds because the pool that QuorEcs finds for
        // QuorCompTypeOf<T> was made by that description's CreatePool.
        return static_cast<QuorCompPool<T>&>(Target<IQuorCompPoolInternal, IQuorCompGet>());
    }

    static QuorEnt Required(std::optional<QuorEnt> ent) {
        if (!ent)
            throw Core::Exception("ent is null");
        return *ent;
    }
};

/// Also attaches components.
template <class T>
class IQuorCompFull : public IQuorCompGet<T> {
public:
    using IQuorCompGet<T>::IQuorCompGet;

    T& Add(QuorEnt ent) const { return this->GetPool().Add(ent); }
    T& Add(std::optional<QuorEnt> ent) const { return Add(this->Required(ent)); }
    T& AddOrGet(QuorEnt ent) const { return this->GetPool().AddOrGet(ent); }
    T& AddOrGet(std::optional<QuorEnt> ent) const { return AddOrGet(this->Required(ent)); }

    static const QuorType& FieldType() { return QuorGenericType<IQuorCompFull, T, QuorCompTypeOf<T>>; }
};

} // namespace QuorFramework
