/*
 * Builds clock texts and wraps strings in rich-text tags. The clock formats share WholeSecs, so
 * they agree on the second shown; StrTimeHours and StrTimeMins round the raw time instead.
 */
#include "Game/Scripts/Helpers/StrHelper.h"

#include "core/Math.h"

#include <fmt/core.h>

namespace Game::StrHelper {
namespace {

constexpr int SecsPerMinute = 60;
constexpr int SecsPerHour = 3600;

long WholeSecs(float rawSecs) {
    // Anything not above 0 gives 0, NaN included, as it fails the comparison.
    return rawSecs > 0 ? std::lrint(std::floor(rawSecs)) : 0;
}

} // namespace

std::string IntToTwoDigitStr(int val) {
    // The sign is written apart because a width of 2 would count it: -5 gives "-05", not "-5".
    return fmt::format("{}{:02}", val < 0 ? "-" : "", std::abs(static_cast<long>(val)));
}

std::string StrTimeHMS(float rawSecs) {
    // Adds only the seconds to the text of StrTimeHM: 3723 gives "01:02" and 3723 % 60 = 3.
    return fmt::format("{}:{:02}", StrTimeHM(rawSecs), WholeSecs(rawSecs) % SecsPerMinute);
}

std::string StrTimeHM(float rawSecs) {
    const long secs = WholeSecs(rawSecs);
    return fmt::format("{:02}:{:02}", secs / SecsPerHour, secs % SecsPerHour / SecsPerMinute);
}

std::string StrTimeMS(float rawSecs) {
    const long secs = WholeSecs(rawSecs);
    return fmt::format("{:02}:{:02}", secs / SecsPerMinute, secs % SecsPerMinute);
}

std::string StrTimeHours(float secs) {
    // A time of 5400 seconds is 1.5 hours and shows "2". Negative times are not raised to zero
    // here.
    return std::to_string(Core::RoundToInt(secs / SecsPerHour));
}

std::string StrTimeMins(float secs) {
    return std::to_string(Core::RoundToInt(secs / SecsPerMinute));
}

std::string UiSizePercent(std::string_view str, float percent) {
    return fmt::format("<size={}%>{}</size>", std::lround(percent * 100), str);
}

std::string UiColor(std::string_view str, Core::Color color) {
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), str);
}

std::string UiCaps(std::string_view str) {
    return fmt::format("<allcaps>{}</allcaps>", str);
}

} // namespace Game::StrHelper
