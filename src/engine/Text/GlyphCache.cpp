#include "engine/Text/GlyphCache.h"

#include "engine/Text/Font.h"

#include <algorithm>

namespace Loom {
namespace {

using namespace Core;

/// Pixels to the em.
constexpr float Sizes[] = {16, 22, 30, 40, 52, 68, 88, 116, 152, 200};
constexpr float ThickeningStepsPerEm = 200;

/// Glyphs don't sit on the screen's grid, so small ones need finer pictures to look alike wherever they fall.
constexpr float Oversampling = 1.5f;
constexpr float LargestOversampled = 40;

} // namespace

GlyphCache::Cut GlyphCache::Cut::For(float screenPixels, float ems) {
    const float wanted = std::max(screenPixels, std::min(screenPixels * Oversampling, LargestOversampled));
    const float* size = std::lower_bound(std::begin(Sizes), std::end(Sizes) - 1, wanted);
    return {static_cast<std::uint8_t>(size - Sizes),
            static_cast<std::uint8_t>(RoundToInt(std::clamp(ems, 0.f, GlyphShape::Reach) * ThickeningStepsPerEm))};
}

GlyphCache::Glyph GlyphCache::Get(char32_t code, Cut cut) {
    if (_generation != _area.Generation()) {
        _generation = _area.Generation();
        _glyphs.clear();
    }
    const std::uint64_t key = std::uint64_t{code} << 16 | cut.SizeStep << 8 | cut.Thickening;
    if (const auto known = _glyphs.find(key); known != _glyphs.end())
        return known->second;
    return _glyphs[key] = Rasterize(code, cut);
}

GlyphCache::Glyph GlyphCache::Rasterize(char32_t code, Cut cut) {
    const GlyphShape& shape = _font.Shape(code);
    if (shape.Ink.Width == 0)
        return {};

    const float pixelsPerEm = Sizes[cut.SizeStep];
    const float thickening = cut.Thickening / ThickeningStepsPerEm;
    // One more pixel all round holds the soft edge.
    const Vector2 inkPixels = (shape.Ink.Size() + 2 * thickening) * pixelsPerEm;
    const int width = static_cast<int>(inkPixels.x) + 3;
    const int height = static_cast<int>(inkPixels.y) + 3;
    const Rect bounds = Rect::FromCenter(shape.Ink.Center(), Vector2(width, height) / pixelsPerEm);

    _coverage.clear();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const float distance = shape.DistanceAt(bounds.Min() + (Vector2(x, y) + 0.5f) / pixelsPerEm);
            const float coverage = Clamp01(0.5f + (thickening - distance) * pixelsPerEm);
            _coverage.push_back(static_cast<std::uint8_t>(RoundToInt(coverage * 255)));
        }
    }

    std::optional<PixelBox> box = _area.Add(width, height, _coverage);
    if (!box) {
        _area.Reset();
        _generation = _area.Generation();
        _glyphs.clear();
        box = _area.Add(width, height, _coverage);
    }
    return {box.value_or(PixelBox()), bounds};
}

} // namespace Loom
