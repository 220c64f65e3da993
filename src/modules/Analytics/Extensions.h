#pragma once

#include "modules/Analytics/IAnalyticsProvider.h"
#include "modules/Common/Logs/ELogLevel.h"
#include "modules/Sdks/Sdks.h"

namespace PelluxModules {

/// The first provider that is a T, if any.
template <class T>
T* Get(std::span<const std::unique_ptr<IAnalyticsProvider>> providers) {
    for (const auto& provider : providers)
        if (T* found = dynamic_cast<T*>(provider.get()))
            return found;
    return nullptr;
}

/// The analytics service's level of the same meaning.
EAnalyticsSdkLogLevel ToDtd(ELogLevel logLevel);
/// The value in the wider types that the services take.
SdkValue Widen(const AnalyticsValue& value);

} // namespace PelluxModules
