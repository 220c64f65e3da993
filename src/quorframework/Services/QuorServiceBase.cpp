/*
 * Takes a service through its single initialisation, using the state to refuse a second or nested
 * one.
 */
#include "quorframework/Services/QuorServiceBase.h"

#include "core/Exception.h"

namespace QuorFramework {

void QuorServiceBase::Init(IQuorServicesInitData& initData, IQuorServicesContext& container) {
    const Core::TypeId type = Core::TypeId::OfObject(*this);
    if (_state == EState::Inited)
        throw Core::Exception("service {} is already inited", type.FullName());
    if (_state == EState::Initing)
        throw Core::Exception("services {} is already initing, perhaps, there is some cycling dependencies in init",
                              type.FullName());
    // Set before InitImpl, so a cycle ends in an exception instead of endless recursion: A uses B,
    // B uses A, and A's second Init throws.
    _state = EState::Initing;
    InitImpl(initData, container);
    _state = EState::Inited;
}

} // namespace QuorFramework
