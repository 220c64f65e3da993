#pragma once

#include "core/Reflection.h"

#include <ctime>
#include <string>

namespace QuorDebugConsole {

/// In order of severity.
enum class ELogType { Verbose, Info, Warning, Error };
CORE_ENUM(ELogType, Verbose, Info, Warning, Error)

namespace LogTypeExtension {

/// The name in lower case. A number that is no log type is a KeyError.
std::string_view Str(ELogType type);

} // namespace LogTypeExtension

struct LogItem {
    /// The moment of the logging call.
    std::time_t Time = 0;
    ELogType Type = ELogType::Verbose;
    /// The name of the tag's value.
    std::string Tag;
    std::string Msg;

    /// The local time of the call: "23:59:07".
    std::string TimeOfDay() const;
};

} // namespace QuorDebugConsole
