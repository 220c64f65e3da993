/*
 * Gives the text forms of a log item's type and time that log lines are built from.
 */
#include "quordebugconsole/Logger/LogItem.h"

#include "core/Exception.h"

namespace QuorDebugConsole {

std::string_view LogTypeExtension::Str(ELogType type) {
    switch (type) {
    case ELogType::Verbose: return "verbose";
    case ELogType::Info: return "info";
    case ELogType::Warning: return "warning";
    case ELogType::Error: return "error";
    }
    // Reached only by a number cast to the enum from outside its values.
    throw Core::KeyError("{} is not a log type", static_cast<int>(type));
}

std::string LogItem::TimeOfDay() const {
    std::tm local{};
    // Fills a local buffer, whereas localtime shares one between calls.
    localtime_r(&Time, &local);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

} // namespace QuorDebugConsole
