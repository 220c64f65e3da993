#pragma once

#include "quorframework/Common/QuorOrderedMap.h"
#include "quorframework/Services/QuorServiceHandles.h"

namespace QuorFramework {

/// Owns one object of each service class.
class QuorServicesContext final : public IQuorServicesContext {
public:
    explicit QuorServicesContext(IQuorServicesInitData& initData) : _initData(initData) {}
    QuorServicesContext(const QuorServicesContext&) = delete;

    /// The service `T`, created and initialised on first request.
    template <class T>
    T& Get() {
        return static_cast<T&>(GetService(QuorClasses::Of<T>()));
    }
    QuorServiceBase& GetService(const QuorClass& type) override;

    /// Initialises, in the order of registration, every service that nobody has used yet.
    void FinalizeInit();

private:
    QuorServiceBase& Register(const QuorClass& type) override;
    QuorServiceBase& Inited(QuorServiceBase& service);

    IQuorServicesInitData& _initData;
    QuorOrderedMap<Core::TypeId, std::unique_ptr<QuorObject>> _typeToService;
};

} // namespace QuorFramework
