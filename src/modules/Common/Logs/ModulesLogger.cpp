/*
 * Holds the logger's shared events and level, and raises an event only if the level admits it.
 */
#include "modules/Common/Logs/ModulesLogger.h"

namespace PelluxModules {

ModulesLogger::LogEvent ModulesLogger::EvLogInfo;
ModulesLogger::LogEvent ModulesLogger::EvVerbose;
ModulesLogger::LogEvent ModulesLogger::EvLogWarning;
ModulesLogger::LogEvent ModulesLogger::EvLogError;
ModulesLogger::LogEvent ModulesLogger::EvLogDummy;
std::atomic<ELogLevel> ModulesLogger::_logLevel = ELogLevel::Error;

void ModulesLogger::Init(ELogLevel logLevel) {
    for (LogEvent* event : {&EvLogInfo, &EvVerbose, &EvLogWarning, &EvLogError, &EvLogDummy})
        event->Clear();
    _logLevel = logLevel;
}

// With the level at Warning (1), Error (0) and Warning pass, while Info (2) and Verbose (3) are
// dropped.
void ModulesLogger::Raise(ELogLevel level, LogEvent& event, ELogTag tag, std::string_view msg) {
    if (LogLevel() >= level)
        event.Raise(tag, msg);
}

} // namespace PelluxModules
