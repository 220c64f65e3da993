/*
 * Puts a module's tag and fmt formatting in front of ModulesLogger, so that a call names only its
 * text and arguments. A logger holds nothing but its tag, and the constants at the end give
 * modules a ready one.
 */
#pragma once

#include "modules/Common/Logs/ModulesLogger.h"

#include <fmt/core.h>

namespace PelluxModules {

/// The modules' logger as one module uses it: under its own tag, with formatting.
struct TaggedLog {
    template <class... Args>
    void Verbose(fmt::format_string<const Args&...> format, const Args&... args) const {
        // The one level that is written over and over, and mostly to nobody.
        if (ModulesLogger::LogLevel() >= ELogLevel::Verbose)
            ModulesLogger::Verbose(Tag, fmt::format(format, args...));
    }

    // The text is formatted before the level is checked, so the cost of formatting is paid even
    // when the line is dropped. The same holds for Warning and Error.
    template <class... Args>
    void Info(fmt::format_string<const Args&...> format, const Args&... args) const {
        ModulesLogger::Info(Tag, fmt::format(format, args...));
    }

    template <class... Args>
    void Warning(fmt::format_string<const Args&...> format, const Args&... args) const {
        ModulesLogger::Warning(Tag, fmt::format(format, args...));
    }

    template <class... Args>
    void Error(fmt::format_string<const Args&...> format, const Args&... args) const {
        ModulesLogger::Error(Tag, fmt::format(format, args...));
    }

    // Goes out whatever the level is.
    template <class... Args>
    void Dummy(fmt::format_string<const Args&...> format, const Args&... args) const {
        ModulesLogger::Dummy(Tag, fmt::format(format, args...));
    }

    ELogTag Tag;
};

// Being inline, each of these is one object shared by all the sources that include the header.
inline constexpr TaggedLog AdsLog{ELogTag::Ads};
inline constexpr TaggedLog AnalyticsLog{ELogTag::Analytics};
inline constexpr TaggedLog WebLog{ELogTag::Web};
inline constexpr TaggedLog DeviceLog{ELogTag::DeviceUtils};
inline constexpr TaggedLog CulturesLog{ELogTag::Cultures};
inline constexpr TaggedLog OfflineLog{ELogTag::Offline};
inline constexpr TaggedLog TesterLog{ELogTag::TesterDetection};

} // namespace PelluxModules
