/*
 * Packs glyphs into shelves stacked in columns of one coverage picture. `Add` finds or opens a
 * shelf, copies the pixels in and notes the changed box, which stays listed for the texture's
 * upload.
 */
#include "engine/Render/GlyphArea.h"

#include "core/Exception.h"

#include <algorithm>

namespace Loom {
namespace {

/// Clear pixels on each side of a glyph, which keep its neighbours out of the filter.
constexpr int Margin = 1;
/// Shelf heights are multiples of this, so that glyphs of nearly one height share a shelf.
constexpr int ShelfStep = 8;

} // namespace

std::optional<PixelBox> GlyphArea::Add(int width, int height, std::span<const std::uint8_t> coverage) {
    // The product is taken in `std::ptrdiff_t`, so that large sizes do not overflow an `int`.
    if (width < 0 || height < 0 || std::ssize(coverage) != std::ptrdiff_t{width} * height)
        throw Core::ArgumentError("a glyph of {}x{} cannot have {} pixels", width, height, coverage.size());
    const int cellWidth = width + 2 * Margin;
    const int cellHeight = height + 2 * Margin;
    Shelf* shelf = FindShelf(cellWidth, cellHeight);
    if (!shelf)
        return std::nullopt;

    const PixelBox box{shelf->X + shelf->UsedWidth + Margin, shelf->Y + Margin, width, height};
    for (int row = 0; row < height; ++row)
        std::ranges::copy(coverage.subspan(row * width, width), &_coverage[(box.Y + row) * Width + box.X]);
    // The margin is included, so the texture gets the clear pixels around the glyph too.
    _changed.push_back({shelf->X + shelf->UsedWidth, shelf->Y, cellWidth, cellHeight});
    shelf->UsedWidth += cellWidth;
    return box;
}

GlyphArea::Shelf* GlyphArea::FindShelf(int width, int height) {
    Shelf* tightest = nullptr;
    for (Shelf& shelf : _shelves)
        if (shelf.Height >= height && shelf.UsedWidth + width <= ShelfWidth &&
            (!tightest || shelf.Height < tightest->Height))
            tightest = &shelf;

    // Rounds up to the step: a cell 30 high asks for a shelf of 32.
    const int newHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    const auto column = std::ranges::min_element(_columnHeights);
    // A shelf up to a quarter higher is good enough: for 32 that admits 40 but not 48.
    const bool isSnug = tightest && tightest->Height <= newHeight + newHeight / 4;
    // When no new shelf fits, a wastefully high one still serves; null means that there is no room
    // at all.
    if (isSnug || width > ShelfWidth || *column + newHeight > Height)
        return tightest;

    _shelves.push_back({static_cast<int>(column - _columnHeights.begin()) * ShelfWidth, *column, newHeight, 0});
    *column += newHeight;
    // Rows have a fixed width, so growing at the end leaves earlier glyphs in place.
    _coverage.resize(std::size_t{Width} * std::max(UsedHeight(), *column));
    return &_shelves.back();
}

// Boxes given out before are void from here on, as their places will be filled again.
void GlyphArea::Reset() {
    _shelves.clear();
    _columnHeights = {};
    _coverage.clear();
    _changed.clear();
    ++_generation;
}

} // namespace Loom
