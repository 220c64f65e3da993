/*
 * Converts colours to and from hexadecimal text, one byte to a channel. ToHex writes no '#', which
 * Parse requires.
 */
#include "core/Color.h"

#include "core/Math.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

namespace Core {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing has to reach the end: "#12G456" stops at the G and gives nothing.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: "#102030" becomes 0x102030FF.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits: 1.5 gives FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

} // namespace Core
