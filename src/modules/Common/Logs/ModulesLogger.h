#pragma once

#include "core/ConcurrentEvent.h"
#include "modules/Common/Logs/ELogLevel.h"

#include <atomic>

namespace PelluxModules {

/// The module that a line comes from.
enum class ELogTag {
    AbModes,
    Ads,
    Analytics,
    Web,
    DeviceUtils,
    Crawler,
    Cultures,
    Offline,
    TesterDetection,
    CustomServerData,
    Consent
};
CORE_ENUM(ELogTag, AbModes, Ads, Analytics, Web, DeviceUtils, Crawler, Cultures, Offline, TesterDetection,
          CustomServerData, Consent)

/// What every module logs through, from any thread. It writes nowhere itself: it filters by level and raises events,
/// whose listeners may be added and removed from any thread. Neither Unsubscribe nor Init waits for a line that another
/// thread is raising, which may still reach the listeners removed: a listener must outlive any line that may still
/// reach it.
class ModulesLogger {
public:
    using LogEvent = Core::ConcurrentEvent<ELogTag, std::string_view>;

    /// Drops every listener and sets the level, which is Error until then.
    static void Init(ELogLevel logLevel);
    static ELogLevel LogLevel() { return _logLevel.load(std::memory_order_relaxed); }

    static void Verbose(ELogTag tag, std::string_view msg) { Raise(ELogLevel::Verbose, EvVerbose, tag, msg); }
    static void Info(ELogTag tag, std::string_view msg) { Raise(ELogLevel::Info, EvLogInfo, tag, msg); }
    static void Warning(ELogTag tag, std::string_view msg) { Raise(ELogLevel::Warning, EvLogWarning, tag, msg); }
    static void Error(ELogTag tag, std::string_view msg) { Raise(ELogLevel::Error, EvLogError, tag, msg); }
    /// The channel of the simulated providers, open at every level.
    static void Dummy(ELogTag tag, std::string_view msg) { EvLogDummy.Raise(tag, msg); }

    static LogEvent EvLogInfo;
    static LogEvent EvVerbose;
    static LogEvent EvLogWarning;
    static LogEvent EvLogError;
    static LogEvent EvLogDummy;

private:
    static void Raise(ELogLevel level, LogEvent& event, ELogTag tag, std::string_view msg);

    static std::atomic<ELogLevel> _logLevel;
};

} // namespace PelluxModules
