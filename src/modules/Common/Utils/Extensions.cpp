/*
 * Formats an Excerpt straight into the output of the log line, without building a string in
 * between.
 */
#include "modules/Common/Utils/Extensions.h"

fmt::format_context::iterator fmt::formatter<PelluxModules::Excerpt>::format(PelluxModules::Excerpt excerpt,
                                                                             format_context& context) const {
    const std::string_view shown = excerpt.Text.substr(0, PelluxModules::Excerpt::Length);
    auto out = context.out();
    // Works on bytes, not characters: "é" in UTF-8 comes out as \xC3\xA9, and the cut may fall
    // inside a character.
    for (const char c : shown) {
        if (c == '\n')
            out = fmt::format_to(out, "\\n");
        else if (c == '\r')
            out = fmt::format_to(out, "\\r");
        else if (c == '\t')
            out = fmt::format_to(out, "\\t");
        else if (c >= ' ' && c <= '~')
            *out++ = c;
        else
            out = fmt::format_to(out, "\\x{:02X}", static_cast<unsigned char>(c));
    }
    // A text of 250 bytes shows 200 and ends with "... (50 more bytes)".
    if (shown.size() < excerpt.Text.size())
        out = fmt::format_to(out, "... ({} more bytes)", excerpt.Text.size() - shown.size());
    return out;
}
