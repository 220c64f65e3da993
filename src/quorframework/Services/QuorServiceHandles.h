#pragma once

#include "quorframework/Services/QuorServiceBase.h"

namespace QuorFramework {

/// A system's field that holds a service: `_money->Change(...)`. `T` has to be complete only where it is used.
template <class T>
class QuorService : public QuorHandle {
public:
    QuorService() = default;
    explicit QuorService(T& service) : QuorHandle(static_cast<QuorServiceBase*>(&service)) {}

    T& operator*() const {
        static_assert(QuorClasses::IsDeclared<T>(), "include the service's header, and give the class QUOR_SERVICE");
        return static_cast<T&>(Target<QuorServiceBase, QuorService>());
    }
    T* operator->() const { return &**this; }

    static const QuorType& FieldType() { return QuorClasses::OfHandle(Core::TypeId::Of<QuorService>()); }
};

template <class T>
class QuorServiceLazy;

/// What a service sees of its siblings while it initialises: lazy handles only.
class IQuorServicesContext {
public:
    /// A handle to the service `T`, which is created now if need be but initialised only when it is first used.
    template <class T>
    QuorServiceLazy<T> GetLazy() {
        Register(QuorClasses::Of<T>());
        return QuorServiceLazy<T>(*this);
    }

protected:
    virtual ~IQuorServicesContext() = default;

private:
    template <class T>
    friend class QuorServiceLazy;

    virtual QuorServiceBase& Register(const QuorClass& type) = 0;
    virtual QuorServiceBase& GetService(const QuorClass& type) = 0;
};

/// A service's field that holds a sibling service. `T` has to be complete only where it is used.
template <class T>
class QuorServiceLazy : private QuorHandle {
public:
    QuorServiceLazy() = default;

    /// The service, initialised by the first call.
    T& Get() const {
        if (!_service) [[unlikely]]
            _service =
                &static_cast<T&>(Target<IQuorServicesContext, QuorServiceLazy>().GetService(QuorClasses::Of<T>()));
        return *_service;
    }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

private:
    friend class IQuorServicesContext;

    explicit QuorServiceLazy(IQuorServicesContext& context) : QuorHandle(&context) {}

    mutable T* _service = nullptr;
};

} // namespace QuorFramework
