#pragma once

#include "core/Color.h"

#include <optional>
#include <string>
#include <string_view>

/// Texts for clocks, and the rich-text tags of labels.
namespace Game::StrHelper {

/// Whether `s` is absent or has no characters.
inline bool IsEmpty(std::optional<std::string_view> s) {
    return !s || s->empty();
}

inline bool IsNotEmpty(std::optional<std::string_view> s) {
    return !IsEmpty(s);
}

/// At least two digits: "05", "123".
std::string IntToTwoDigitStr(int val);

/// "01:02:03", "01:02" and "62:03" for 3723 seconds. Parts of a second are cut off, and a negative time is zero.
std::string StrTimeHMS(float rawSecs);
std::string StrTimeHM(float rawSecs);
std::string StrTimeMS(float rawSecs);

/// To the nearest whole hour or minute, halves going to the even one.
std::string StrTimeHours(float secs);
std::string StrTimeMins(float secs);

/// `percent` is a fraction: 0.8 shows the text at 80%.
std::string UiSizePercent(std::string_view str, float percent);
std::string UiColor(std::string_view str, Core::Color color);
std::string UiCaps(std::string_view str);

} // namespace Game::StrHelper
