#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Loom {

/// A rectangle of a texture or a picture, in pixels from the upper left.
struct PixelBox {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// The corner of the shared atlas page that is kept for glyphs, so that text and sprites draw in one batch.
class GlyphArea {
public:
    static constexpr int Width = 2048;
    static constexpr int Height = 1024;

    /// Stores a white glyph, given as one byte of coverage a pixel with the top row first, and surrounds it with clear
    /// pixels. Gives nothing when the area is full.
    std::optional<PixelBox> Add(int width, int height, std::span<const std::uint8_t> coverage);
    /// Forgets every glyph. A frame during which this happens is painted again.
    void Reset();
    /// Changes with every reset: a box is valid as long as this stays the same.
    int Generation() const { return _generation; }

private:
    friend class Atlas;

    struct Shelf {
        int X;
        int Y;
        int Height;
        int UsedWidth;
    };

    /// Shelves stand in several columns, so that a height that few glyphs have wastes a short one.
    static constexpr int ShelfWidth = 512;

    /// The shelf for a cell of that size, which may be a new one; null when the area is full.
    Shelf* FindShelf(int width, int height);
    int UsedHeight() const { return static_cast<int>(_coverage.size()) / Width; }

    std::vector<Shelf> _shelves;
    std::array<int, Width / ShelfWidth> _columnHeights{};
    /// The rows in use, kept for the next atlas.
    std::vector<std::uint8_t> _coverage;
    /// What the texture doesn't have yet.
    std::vector<PixelBox> _changed;
    int _generation = 0;
};

} // namespace Loom
