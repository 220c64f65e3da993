#pragma once

#include "core/TypeId.h"
#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Ecs/QuorFilterCore.h"

namespace QuorFramework {

/// The part of a component pool that does not depend on the component type: which entities have a component.
/// The owner removes an entity's components before it ends the entity, so only live entities have any.
class IQuorCompPoolInternal {
public:
    IQuorCompPoolInternal(const IQuorCompPoolInternal&) = delete;
    virtual ~IQuorCompPoolInternal();

    bool Has(QuorEnt ent) const { return _entityIdToPtr.Has(ent); }

    /// Detaches the entity's component without telling the filters; throws when it has none or is not alive.
    virtual void RemoveWithoutCb(QuorEnt ent) = 0;
    /// Detaches every component, without telling the filters.
    virtual void Clear() = 0;

    Core::TypeId CompType() const { return _compType; }
    /// The entities that have a component here.
    const QuorEntMap& Owners() const { return _entityIdToPtr; }

    /// From now on, tells a filter that includes, or excludes, this component type of each attach and detach.
    void AddIncFilter(QuorFilterCore& core) { _incFilters.push_back(&core); }
    void AddExcFilter(QuorFilterCore& core) { _excFilters.push_back(&core); }

protected:
    IQuorCompPoolInternal(Core::TypeId compType, const QuorEntities& entities);

    // Inline, as the calls would cost a tenth of an attach and a detach.
    void OnCompAdded(QuorEnt ent) {
        for (QuorFilterCore* core : _incFilters)
            core->OnIncCompAddedOrExcRemoved(ent);
        for (QuorFilterCore* core : _excFilters)
            core->OnIncCompRemovedOrExcAdded(ent);
    }

    void OnCompRemoved(QuorEnt ent) {
        for (QuorFilterCore* core : _incFilters)
            core->OnIncCompRemovedOrExcAdded(ent);
        for (QuorFilterCore* core : _excFilters)
            core->OnIncCompAddedOrExcRemoved(ent);
    }

    [[noreturn]] void ThrowCannotAdd(QuorEnt ent) const;
    [[noreturn]] void ThrowCannotRemove(QuorEnt ent) const;
    [[noreturn]] void ThrowMissing(QuorEnt ent) const;

    QuorEntMap _entityIdToPtr;
    const QuorEntities& _entities;

private:
    void ThrowIfNotAlive(QuorEnt ent) const;

    std::vector<QuorFilterCore*> _incFilters;
    std::vector<QuorFilterCore*> _excFilters;
    Core::TypeId _compType;
};

/// The components of one type, at most one an entity. A reference to one is good until the next add to this pool.
template <class T>
class QuorCompPool final : public IQuorCompPoolInternal {
    static_assert(std::is_base_of_v<IQuorEntryComp, T>, "a component derives from IQuorEntryComp");

public:
    explicit QuorCompPool(const QuorEntities& entities) : IQuorCompPoolInternal(Core::TypeId::Of<T>(), entities) {}

    /// The entity's component; throws when it has none.
    T& Get(QuorEnt ent) {
        if (!Has(ent)) [[unlikely]]
            ThrowMissing(ent);
        return _set[_entityIdToPtr[ent]];
    }

    /// Attaches a component in its default state; throws when the entity has one or is not alive.
    T& Add(QuorEnt ent) {
        if (Has(ent) || !_entities.IsAlive(ent)) [[unlikely]]
            ThrowCannotAdd(ent);
        const int ptr = _set.Add();
        _entityIdToPtr.Add(ent, ptr);
        OnCompAdded(ent);
        return _set[ptr] = T();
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
        Detach(ent);
        OnCompRemoved(ent);
        return true;
    }

    void RemoveWithoutCb(QuorEnt ent) override {
        // Unchecked, a handle without a component would free a slot that another entity's component holds.
        if (!Has(ent)) [[unlikely]]
            ThrowCannotRemove(ent);
        Detach(ent);
    }

    void Clear() override {
        _set.Clear();
        _entityIdToPtr.Clear();
    }

private:
    void Detach(QuorEnt ent) { _set.Remove(_entityIdToPtr.Remove(ent)); }

    QuorSet<T> _set{1};
};

} // namespace QuorFramework
