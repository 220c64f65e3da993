#pragma once

#include "core/TypeId.h"
#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Ecs/QuorEntMap.h"
#include "quorframework/Ecs/QuorEntities.h"

namespace QuorFramework {

/// Is told of each attach and detach, after the pool has changed. `poolIndex` is the one the pool was made with.
class IQuorCompListener {
public:
    virtual void OnCompAdded(int poolIndex, QuorEnt ent) = 0;
    virtual void OnCompRemoved(int poolIndex, QuorEnt ent) = 0;

protected:
    virtual ~IQuorCompListener() = default;
};

/// What a component pool is given by its owner.
struct QuorCompPoolParams {
    const QuorEntities& Entities;
    IQuorCompListener& Listener;
    int PoolIndex;
};

/// The part of a component pool that does not depend on the component type: which entities have a component.
/// The owner removes an entity's components before it ends the entity, so only live entities have any.
class IQuorCompPoolInternal {
public:
    IQuorCompPoolInternal(const IQuorCompPoolInternal&) = delete;
    virtual ~IQuorCompPoolInternal();

    bool Has(QuorEnt ent) const { return _entToPtr.Find(ent) != QuorEntMap::None; }

    /// Detaches the component of an entity that has one, without telling the listener.
    virtual void RemoveWithoutCb(QuorEnt ent) = 0;
    /// Detaches every component, without telling the listener.
    virtual void Clear() = 0;

    Core::TypeId CompType() const { return _compType; }
    int PoolIndex() const { return _owner.PoolIndex; }

protected:
    IQuorCompPoolInternal(Core::TypeId compType, const QuorCompPoolParams& params);

    [[noreturn]] void ThrowCannotAdd(QuorEnt ent) const;
    [[noreturn]] void ThrowCannotRemove(QuorEnt ent) const;
    [[noreturn]] void ThrowMissing(QuorEnt ent) const;

    QuorEntMap _entToPtr;
    QuorCompPoolParams _owner;

private:
    void ThrowIfNotAlive(QuorEnt ent) const;

    Core::TypeId _compType;
};

/// The components of one type, at most one an entity. A reference to one is good until the next add to this pool.
template <class T>
class QuorCompPool final : public IQuorCompPoolInternal {
    static_assert(std::is_base_of_v<IQuorEntryComp, T>, "a component derives from IQuorEntryComp");

public:
    explicit QuorCompPool(const QuorCompPoolParams& params) : IQuorCompPoolInternal(Core::TypeId::Of<T>(), params) {}

    /// The entity's component; throws when it has none.
    T& Get(QuorEnt ent) {
        const int ptr = _entToPtr.Find(ent);
        if (ptr == QuorEntMap::None) [[unlikely]]
            ThrowMissing(ent);
        return _set.Get(ptr);
    }

    /// Attaches a component in its default state; throws when the entity has one or is not alive.
    T& Add(QuorEnt ent) {
        if (Has(ent) || !_owner.Entities.IsAlive(ent)) [[unlikely]]
            ThrowCannotAdd(ent);
        const int ptr = _set.Add();
        _entToPtr.Set(ent, ptr);
        _owner.Listener.OnCompAdded(_owner.PoolIndex, ent);
        return _set.Get(ptr) = T();
    }

    T& AddOrGet(QuorEnt ent) { return Has(ent) ? Get(ent) : Add(ent); }

    /// Detaches the entity's component; throws when it has none or is not alive.
    void Remove(QuorEnt ent) {
        if (!TryRemove(ent)) [[unlikely]]
            ThrowCannotRemove(ent);
    }

    /// Detaches the entity's component, and tells whether there was one.
    bool TryRemove(QuorEnt ent) {
        if (!Has(ent))
            return false;
        RemoveWithoutCb(ent);
        _owner.Listener.OnCompRemoved(_owner.PoolIndex, ent);
        return true;
    }

    void RemoveWithoutCb(QuorEnt ent) override {
        _set.Remove(_entToPtr.Find(ent));
        _entToPtr.Update(ent, QuorEntMap::None);
    }

    void Clear() override {
        _set.Clear();
        _entToPtr.Clear();
    }

private:
    QuorSet<T> _set{1};
};

} // namespace QuorFramework
