#pragma once

#include "core/Math.h"
#include "engine/Render/GlyphArea.h"

#include <functional>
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
        /// When given, the glyph at this thickening is left out of it: an outline with nothing behind its letter.
        std::optional<std::uint8_t> Hollow;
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

    /// Calls `paint`, which gets the glyphs of one frame, until they are all in the area at once. While frames want
    /// more than it holds, glyphs are drawn coarser than they are seen.
    void FitFrame(const std::function<void()>& paint);

private:
    struct Entry {
        Glyph Drawn;
        /// The last pass that asked for it.
        std::uint64_t Pass = 0;
    };

    /// Tells whether the area has lasted through it.
    bool TryPass(const std::function<void()>& paint);
    Glyph Rasterize(char32_t code, Cut cut);

    Font& _font;
    GlyphArea& _area;
    /// The area's generation that the glyphs belong to.
    int _generation = 0;
    std::unordered_map<std::uint64_t, Entry> _glyphs;
    /// By how many steps of size the glyphs are smaller than asked for.
    int _coarseness = 0;
    std::uint64_t _pass = 0;
    /// How much of the area the present pass has asked for.
    int _passPixels = 0;
    std::vector<std::uint8_t> _coverage;
};

} // namespace Loom
