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
    if (width < 0 || height < 0 || std::ssize(coverage) != std::ptrdiff_t{width} * height)
        throw Core::ArgumentError("a glyph of {}x{} cannot have {} pixels", width, height, coverage.size());
    const int cellWidth = width + 2 * Margin;
    const int cellHeight = height + 2 * Margin;
    const int shelfHeight = (cellHeight + ShelfStep - 1) / ShelfStep * ShelfStep;

    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.Height == shelfHeight && candidate.UsedWidth + cellWidth <= Width;
    });
    if (shelf == _shelves.end()) {
        if (cellWidth > Width || UsedHeight() + shelfHeight > Height)
            return std::nullopt;
        shelf = _shelves.insert(shelf, {UsedHeight(), shelfHeight, 0});
        _coverage.resize(std::size_t{Width} * UsedHeight());
    }

    const PixelBox box{shelf->UsedWidth + Margin, shelf->Y + Margin, width, height};
    for (int row = 0; row < height; ++row)
        std::ranges::copy(coverage.subspan(row * width, width), &_coverage[(box.Y + row) * Width + box.X]);
    _changed.push_back({shelf->UsedWidth, shelf->Y, cellWidth, cellHeight});
    shelf->UsedWidth += cellWidth;
    return box;
}

void GlyphArea::Reset() {
    _shelves.clear();
    _coverage.clear();
    _changed.clear();
    ++_generation;
}

} // namespace Loom
