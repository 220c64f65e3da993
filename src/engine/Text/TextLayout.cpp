/*
 * Breaks styled characters into lines and measures them. After SetText there are no lines until
 * Arrange, which can run again on the same characters with another scale or width. It alternates
 * two steps: one fills a line and stores each character's offset, the other trims that range and
 * stacks it under the previous line, relying on those offsets.
 */
#include "engine/Text/TextLayout.h"

#include "engine/Text/Font.h"

#include <algorithm>
#include <limits>

namespace Loom {
namespace {

/// Keeps a text in a rectangle of exactly its preferred size from wrapping over a rounding error.
constexpr float Tolerance = 0.05f;
/// In ems.
constexpr float LineHeight = 1.25f;

bool IsBlank(char32_t code) {
    return code <= U' ';
}

} // namespace

void TextLayout::SetText(std::string_view text, bool isRich, float fontSize) {
    ParseRichText(text, isRich, fontSize, _chars);
    _offsets.resize(_chars.size());
    _lines.clear();
}

void TextLayout::Arrange(Font& font, const Style& style, std::optional<float> width) {
    _lines.clear();
    _style = style;
    _size = {};
    _isWordBroken = false;
    for (std::size_t first = 0; first < _chars.size();) {
        // The loop ends only because FillLine takes at least one character, however narrow the
        // width.
        const std::size_t end = FillLine(font, first, width.value_or(std::numeric_limits<float>::infinity()));
        AddLine(font, first, end);
        first = end;
    }
}

bool TextLayout::Fits(Core::Vector2 size) const {
    return !_isWordBroken && _size.x <= size.x + Tolerance && _size.y <= size.y + Tolerance;
}

std::size_t TextLayout::FillLine(Font& font, std::size_t first, float width) {
    float x = 0;
    std::size_t wordStart = first;
    for (std::size_t i = first; i < _chars.size(); ++i) {
        const char32_t code = _chars[i].Code;
        if (code == U'\n')
            return i + 1;
        const float size = _chars[i].Size * _style.Scale;
        if (i > first)
            x += font.Kerning(_chars[i - 1].Code, code) * size;
        _offsets[i] = x;
        x += AdvanceOf(font, _chars[i]);

        // Blanks may hang over the edge, as AddLine trims them. Offsets already set beyond the
        // break are rewritten when the next line is filled.
        if (x > width + Tolerance && i > first && !IsBlank(code)) {
            _isWordBroken |= wordStart == first;
            return wordStart == first ? i : wordStart;
        }
        // A minus sign stays with its number.
        if (IsBlank(code) || (code == U'-' && i > wordStart))
            wordStart = i + 1;
    }
    return _chars.size();
}

void TextLayout::AddLine(Font& font, std::size_t first, std::size_t end) {
    // Measured before the trimming, so that an empty line takes its height from its line feed.
    const float size = std::ranges::max(Chars().subspan(first, end - first), {}, &StyledChar::Size).Size * _style.Scale;
    while (end > first && IsBlank(_chars[end - 1].Code))
        --end;

    Line line{first, end};
    if (end > first)
        line.Width = _offsets[end - 1] + AdvanceOf(font, _chars[end - 1]);
    // With a spacing of 1 a line starts at the bottom of the one before; with 0.8, below a line
    // from 0 to 50, it starts at 40.
    if (!_lines.empty())
        line.Top = Core::Lerp(_lines.back().Top, _lines.back().Bottom, _style.LineSpacing);
    // The capitals sit in the middle of the line, so that a centred label looks centred.
    line.Baseline = line.Top + (LineHeight + font.CapHeight()) / 2 * size;
    line.Bottom = line.Top + LineHeight * size;
    _lines.push_back(line);
    _size = {std::max(_size.x, line.Width), line.Bottom};
}

float TextLayout::AdvanceOf(Font& font, const StyledChar& styled) const {
    const float advance = font.Advance(styled.Code);
    // A character without an advance gets no room for the weight either, so it doesn't push its
    // neighbours apart.
    return advance > 0 ? (advance + 2 * _style.Weight) * styled.Size * _style.Scale : 0;
}

} // namespace Loom
