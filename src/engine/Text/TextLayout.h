#pragma once

#include "core/Math.h"
#include "engine/Text/RichText.h"

#include <span>

namespace Loom {

class Font;

/// A text broken into lines. Measures are canvas units; y runs down from the top of the first line.
class TextLayout {
public:
    struct Line {
        /// Into Chars. Spaces at the end of the line are left out.
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0;
        float Top = 0;
        float Baseline = 0;
        float Bottom = 0;
    };

    struct Style {
        /// Multiplies every size.
        float Scale = 1;
        /// Ems by which the strokes are thickened on each side; the letters move apart to make room.
        float Weight = 0;
        float LineSpacing = 1;
    };

    /// Takes a new text, which Arrange then has to place.
    void SetText(std::string_view text, bool isRich, float fontSize);
    /// Places the text. Lines break at line feeds and, to stay within `width`, after spaces and hyphens; a word that
    /// is too long for a line of its own breaks anywhere.
    void Arrange(Font& font, const Style& style, std::optional<float> width);

    std::span<const StyledChar> Chars() const { return _chars; }
    /// From the start of its line to the character at `index`.
    float OffsetOf(std::size_t index) const { return _offsets[index]; }
    std::span<const Line> Lines() const { return _lines; }
    float Scale() const { return _style.Scale; }
    Core::Vector2 Size() const { return _size; }

    /// Whether the text lies within `size` without a broken word.
    bool Fits(Core::Vector2 size) const;

private:
    /// Places the characters from `first` that fit into `width`, and tells where the next line starts.
    std::size_t FillLine(Font& font, std::size_t first, float width);
    void AddLine(Font& font, std::size_t first, std::size_t end);
    float AdvanceOf(Font& font, const StyledChar& styled) const;

    std::vector<StyledChar> _chars;
    std::vector<float> _offsets;
    std::vector<Line> _lines;
    Style _style;
    Core::Vector2 _size{0, 0};
    bool _isWordBroken = false;
};

} // namespace Loom
