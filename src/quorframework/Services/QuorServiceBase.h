#pragma once

#include "quorframework/Common/QuorInitData.h"
#include "quorframework/Reflection/QuorClass.h"

/// Declares a service, inside its class. Fields find the class through it, so they need only its name.
#define QUOR_SERVICE(Type) QUOR_DETAIL_CLASS(Type, ::QuorFramework::QuorServiceBase, ::QuorFramework::QuorService<Type>)

namespace QuorFramework {

class IQuorServicesContext;

template <class T>
class QuorService;

/// A long-lived object that every system of a context shares. It is made on first request and initialised once.
class QuorServiceBase : public QuorObject {
public:
    enum class EState { None, Initing, Inited };

    EState State() const { return _state; }

protected:
    QuorServiceBase() = default;

    /// Sets the service up. Using a lazy handle here initialises its service on the spot; a cycle of those throws.
    virtual void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) = 0;

private:
    friend class QuorServicesContext;

    void Init(IQuorServicesInitData& initData, IQuorServicesContext& container);

    EState _state = EState::None;

    QUOR_DETAIL_CLASS(QuorServiceBase, void, void)
};

} // namespace QuorFramework
