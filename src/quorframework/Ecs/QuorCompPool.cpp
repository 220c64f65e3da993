#include "quorframework/Ecs/QuorCompPool.h"

#include "quorframework/Ecs/QuorFilterCore.h"

namespace QuorFramework {

IQuorCompPoolInternal::IQuorCompPoolInternal(Core::TypeId compType, const QuorEntities& entities)
    : _entities(entities), _compType(compType) {}

IQuorCompPoolInternal::~IQuorCompPoolInternal() = default;

[[gnu::flatten]] void IQuorCompPoolInternal::OnCompAdded(QuorEnt ent) {
    for (QuorFilterCore* core : _incFilters)
        core->OnIncCompAddedOrExcRemoved(ent);
    for (QuorFilterCore* core : _excFilters)
        core->OnIncCompRemovedOrExcAdded(ent);
}

[[gnu::flatten]] void IQuorCompPoolInternal::OnCompRemoved(QuorEnt ent) {
    for (QuorFilterCore* core : _incFilters)
        core->OnIncCompRemovedOrExcAdded(ent);
    for (QuorFilterCore* core : _excFilters)
        core->OnIncCompAddedOrExcRemoved(ent);
}

void IQuorCompPoolInternal::ThrowCannotAdd(QuorEnt ent) const {
    ThrowIfNotAlive(ent);
    throw Core::Exception("{} already has {}", ent.ToString(), _compType.Name());
}

void IQuorCompPoolInternal::ThrowCannotRemove(QuorEnt ent) const {
    ThrowIfNotAlive(ent);
    ThrowMissing(ent);
}

void IQuorCompPoolInternal::ThrowMissing(QuorEnt ent) const {
    throw Core::Exception("{} does not have {}", ent.ToString(), _compType.Name());
}

void IQuorCompPoolInternal::ThrowIfNotAlive(QuorEnt ent) const {
    if (!_entities.IsAlive(ent))
        throw Core::Exception("{} is not alive", ent.ToString());
}

} // namespace QuorFramework
