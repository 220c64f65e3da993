/*
 * Converts the module's log levels and values into the types of the analytics SDK.
 */
#include "modules/Analytics/Extensions.h"

#include "core/Exception.h"

namespace PelluxModules {

EAnalyticsSdkLogLevel ToDtd(ELogLevel logLevel) {
    switch (logLevel) {
    case ELogLevel::Error: return EAnalyticsSdkLogLevel::Error;
    case ELogLevel::Warning: return EAnalyticsSdkLogLevel::Warning;
    case ELogLevel::Info: return EAnalyticsSdkLogLevel::Info;
    case ELogLevel::Verbose: return EAnalyticsSdkLogLevel::Debug;
    }
    // Reached only by a value outside the four cases, such as a number cast to the enum.
    throw Core::ArgumentError("{} is not a log level", static_cast<int>(logLevel));
}

SdkValue Widen(const AnalyticsValue& value) {
    // The held type picks the SdkValue conversion at compile time.
    return std::visit([](const auto& held) { return SdkValue(held); }, value);
}

} // namespace PelluxModules
