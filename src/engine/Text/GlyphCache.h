#pragma once

#include "core/Math.h"
#include "engine/Render/GlyphArea.h"

#include <unordered_map>

namespace Loom {

class Font;

/// Draws glyphs into the glyph area at the sizes that they are seen at, and remembers where they are.
class GlyphCache {
public:
    /// How a glyph is drawn. Both values go in steps, so that a label that grows or pulses reuses a few pictures.
    struct Cut {
        /// For text whose em is `screenPixels` high, with each stroke thickened by `ems` on each side.
        static Cut For(float screenPixels, float ems);

        std::uint8_t SizeStep = 0;
        std::uint8_t Thickening = 0;
    };

    struct Glyph {
        /// Empty for a character that shows nothing.
        PixelBox Box;
        /// What the box covers, in ems from the character's origin.
        Core::Rect Bounds;
    };

    GlyphCache(Font& font, GlyphArea& area) : _font(font), _area(area) {}

    /// When the area is full, it is emptied and starts again with this glyph.
    Glyph Get(char32_t code, Cut cut);

private:
    Glyph Rasterize(char32_t code, Cut cut);

    Font& _font;
    GlyphArea& _area;
    /// The area's generation that the glyphs belong to.
    int _generation = 0;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _coverage;
};

} // namespace Loom
