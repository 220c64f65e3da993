#pragma once

#include "core/Color.h"

#include <vector>

namespace Loom {

/// One character of a text, with what the tags around it say.
struct StyledChar {
    char32_t Code = 0;
    float Size = 0;
    /// The label's own colour when absent.
    std::optional<Core::Color> Color;
};

/// Decodes UTF-8 into `chars`, replacing what they held; each invalid byte becomes U+FFFD. With `isRich` it follows
///
///     <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> ... </color>
///     <size=30>, <size=150%>, <size=+4> or <size=-4> ... </size>, the last three relative to `fontSize`
///     <allcaps> ... </allcaps>
///     <noparse> ... </noparse>, inside which no tag counts
///     <br>
///
/// Tags nest. Anything else in angle brackets is ordinary text.
void ParseRichText(std::string_view text, bool isRich, float fontSize, std::vector<StyledChar>& chars);

/// Rich text that shows exactly `text`, whatever tags that seems to hold.
std::string EscapeRichText(std::string_view text);

} // namespace Loom
