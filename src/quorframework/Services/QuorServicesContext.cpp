#include "quorframework/Services/QuorServicesContext.h"

#include "core/Exception.h"

namespace QuorFramework {

QuorServiceBase& QuorServicesContext::GetService(const QuorClass& type) {
    return Inited(Register(type));
}

void QuorServicesContext::FinalizeInit() {
    // An initialisation may register more services, which the same walk has to reach.
    for (std::size_t i = 0; i < _typeToService.size(); ++i)
        Inited(dynamic_cast<QuorServiceBase&>(*_typeToService.ValueAt(i)));
}

QuorServiceBase& QuorServicesContext::Register(const QuorClass& type) {
    if (!_typeToService.Find(type.Id)) {
        if (!type.Create)
            throw Core::Exception("service {} is abstract or has no constructor without parameters",
                                  type.Id.FullName());
        // The right side runs first, so a constructor that throws registers nothing.
        _typeToService[type.Id] = type.Create();
    }
    return dynamic_cast<QuorServiceBase&>(*_typeToService[type.Id]);
}

QuorServiceBase& QuorServicesContext::Inited(QuorServiceBase& service) {
    if (service.State() != QuorServiceBase::EState::Inited)
        service.Init(_initData, *this);
    return service;
}

} // namespace QuorFramework
