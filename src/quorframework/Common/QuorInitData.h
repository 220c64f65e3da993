#pragma once

#include "core/TypeId.h"

namespace QuorFramework {

/// An object that the owner of a context hands to its systems or services. The framework only passes it on.
class QuorInitData {
public:
    virtual ~QuorInitData() = default;

    /// The same object as a `T`; a CastError when it is none.
    template <class T>
    T& As() {
        T* converted = dynamic_cast<T*>(this);
        if (!converted)
            ThrowNotA(Core::TypeId::Of<T>());
        return *converted;
    }

private:
    [[noreturn]] void ThrowNotA(Core::TypeId wanted) const;
};

/// What every system's Init and Resume receives.
class IQuorSystemsInitData : public QuorInitData {};

/// What every service's InitImpl receives.
class IQuorServicesInitData : public QuorInitData {};

} // namespace QuorFramework
