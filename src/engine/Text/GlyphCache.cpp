#include "engine/Text/GlyphCache.h"

#include "core/Exception.h"
#include "engine/Text/Font.h"

#include <algorithm>
#include <utility>

namespace Loom {
namespace {

using namespace Core;

/// Pixels to the em.
constexpr float Sizes[] = {16, 22, 30, 40, 52, 68, 88, 116, 152, 200};
constexpr float ThickeningStepsPerEm = 200;

/// Glyphs don't sit on the screen's grid, so small ones need finer pictures to look alike wherever they fall.
constexpr float Oversampling = 1.5f;
constexpr float LargestOversampled = 40;

/// Glyphs that fill less of the area than this fit it one step larger too, with room to spare.
constexpr int RoomyPixels = GlyphArea::Width * GlyphArea::Height / 4;

/// How much of a pixel is covered by a shape whose edge is `depth` pixels beyond its centre.
float Covered(float depth) {
    return Clamp01(0.5f + depth);
}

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
    cut.SizeStep = static_cast<std::uint8_t>(std::max(cut.SizeStep - _coarseness, 0));
    const std::uint64_t key =
        std::uint64_t{code} << 24 | cut.SizeStep << 16 | cut.Thickening << 8 | cut.Hollow.value_or(0xFF);
    auto known = _glyphs.find(key);
    if (known == _glyphs.end())
        known = _glyphs.emplace(key, Entry{Rasterize(code, cut)}).first;

    auto& [glyph, pass] = known->second;
    if (std::exchange(pass, _pass) != _pass)
        _passPixels += glyph.Box.Width * glyph.Box.Height;
    return glyph;
}

void GlyphCache::FitFrame(const std::function<void()>& paint) {
    // The first overflow may only have cleared out the glyphs of earlier frames.
    if (!TryPass(paint)) {
        while (!TryPass(paint) && _coarseness < Count(Sizes) - 1) {
            ++_coarseness;
            _area.Reset();
        }
    } else if (_coarseness > 0 && _passPixels < RoomyPixels) {
        --_coarseness;
    }
}

bool GlyphCache::TryPass(const std::function<void()>& paint) {
    const int generation = _area.Generation();
    ++_pass;
    _passPixels = 0;
    paint();
    return _area.Generation() == generation;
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
            float coverage = Covered((thickening - distance) * pixelsPerEm);
            // The hole is a little smaller than the letter, so that no seam shows between their soft edges.
            if (cut.Hollow)
                coverage -= Covered((*cut.Hollow / ThickeningStepsPerEm - distance) * pixelsPerEm - 0.5f);
            _coverage.push_back(static_cast<std::uint8_t>(RoundToInt(Clamp01(coverage) * 255)));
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
