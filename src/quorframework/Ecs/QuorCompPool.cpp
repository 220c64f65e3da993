/*
 * Holds the failure paths of the component pools, out of line and free of the component type. The
 * caller has already refused the operation; ThrowCannotAdd and ThrowCannotRemove only work out
 * which reason to report.
 */
#include "quorframework/Ecs/QuorCompPool.h"

namespace QuorFramework {

IQuorCompPoolInternal::IQuorCompPoolInternal(Core::TypeId compType, const QuorEntities& entities)
    : _entities(entities), _compType(compType) {}

IQuorCompPoolInternal::~IQuorCompPoolInternal() = default;

void IQuorCompPoolInternal::ThrowCannotAdd(QuorEnt ent) const {
    // Add refuses for two reasons. Once the entity proves to be alive, only a component that is
    // already there remains.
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
