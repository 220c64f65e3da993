/*
 * Reads the system's steady and calendar clocks as seconds, and writes calendar times as UTC text.
 */
#include "engine/Platform/Clock.h"

#include <chrono>
#include <ctime>

namespace Loom {

std::string FormatUtc(double unixSeconds) {
    // The cast drops the fraction, so 1700000000.9 still gives 2023-11-14T22:13:20Z.
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc)};
}

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::UnixSeconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace Loom
