/*
 * Turns sprites, solids and glyphs into clipped triangles in screen pixels, and gathers them in
 * batches for a renderer. BeginFrame empties the buffers, Begin sets the transform, clip, alpha
 * and effects of one drawable, and Submit hands the batches over at the end. The drawing methods
 * meet in DrawPieces, which has Shape build a polygon for each piece and Add cut and append it.
 * Begin has to run before each drawable, since its state stays until the next one.
 */
#include "engine/Render/Painter.h"

#include "engine/Render/Atlas.h"
#include "engine/Render/Polygon.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Loom {
namespace {

using Corner = Polygon::Corner;

constexpr Rect WholePart{0, 0, 1, 1};
// The order goes round the rectangle, which the cuts and the triangle fan need; AddFlare also
// counts on Shape keeping it.
constexpr std::array<Vector2, 4> UnitCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// In widths of the sprite. Together they stay below 0.5, which hides the flare at both ends of its sweep.
constexpr float FlareHalfWidth = 0.2f;
constexpr float FlareHalfSlant = 0.15f;
constexpr float FlareStrength = 0.7f;

Vector2 PointIn(const Rect& rect, Vector2 fractions) {
    return rect.Min() + rect.Size() * fractions;
}

/// The four lines that slice one axis: where they go, and where they are in the sprite.
struct Slices {
    Slices(float start, float length, float pixels, float lowBorder, float highBorder, float unitsPerPixel) {
        const float borders = lowBorder + highBorder;
        // Both borders share one scale, so they shrink together. With borders of 16 and 16 and one
        // unit a pixel, a length of 100 puts the lines at 0, 16, 84 and 100, while a length of 20
        // scales by 0.625 and gives 0, 10, 10 and 20. The scale takes the sign of the length for
        // mirrored rectangles, and is 0 without borders to avoid dividing by zero.
        const float scale =
            borders > 0 ? std::copysign(std::min(unitsPerPixel, std::abs(length) / borders), length) : 0;
        Places = {start, start + lowBorder * scale, start + length - highBorder * scale, start + length};
        Parts = {0, lowBorder / pixels, 1 - highBorder / pixels, 1};
    }

    std::array<float, 4> Places;
    std::array<float, 4> Parts;
};

} // namespace

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, Color tint) {
    DrawStretched(sprite, toWorld, sprite.Bounds(), tint);
}

void Painter::DrawStretched(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color tint,
                            const Rect& part) {
    // The place shrinks with the part, so the picture is cropped and not squeezed: the left half
    // of a sprite fills the left half of the rectangle.
    const Piece piece{Rect::FromCorners(PointIn(rect, part.Min()), PointIn(rect, part.Max())), part};
    DrawPieces(_atlas.Frame(sprite.Frame), toWorld, rect, {&piece, 1}, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, float unitsPerPixel,
                         Color tint) {
    const SpriteBorder& border = sprite.Border;
    const Slices x(rect.X, rect.Width, sprite.PixelSize.x, border.Left, border.Right, unitsPerPixel);
    const Slices y(rect.Y, rect.Height, sprite.PixelSize.y, border.Bottom, border.Top, unitsPerPixel);

    std::array<Piece, 9> pieces;
    std::size_t count = 0;
    // Slices without width or height are left out, such as the middle when the borders take up the
    // whole length.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (x.Places[column] != x.Places[column + 1] && y.Places[row] != y.Places[row + 1])
                pieces[count++] = {
                    Rect::FromCorners({x.Places[column], y.Places[row]}, {x.Places[column + 1], y.Places[row + 1]}),
                    Rect::FromCorners({x.Parts[column], y.Parts[row]}, {x.Parts[column + 1], y.Parts[row + 1]})};
    DrawPieces(_atlas.Frame(sprite.Frame), toWorld, rect, {pieces.data(), count}, tint);
}

void Painter::DrawSolid(const Affine& toWorld, const Rect& rect, Color color) {
    const Piece piece{rect, WholePart};
    DrawPieces(_atlas.Frame(0), toWorld, rect, {&piece, 1}, color);
}

void Painter::DrawGlyph(const PixelBox& glyph, const Affine& toWorld, const Rect& rect, Color color) {
    const Vector2 corner(glyph.X, glyph.Y);
    const Piece piece{rect, WholePart};
    DrawPieces({.Box = Rect::FromCorners(corner, corner + Vector2(glyph.Width, glyph.Height))}, toWorld, rect,
               {&piece, 1}, color);
}

// The test uses the box around the mapped rectangle, so a rotated one may pass although nothing of
// it shows; the cuts in Add settle that. Merely touching the clip's edge doesn't count.
bool Painter::IsVisible(const Affine& toWorld, const Rect& rect) const {
    const Rect bounds = (_toScreen * toWorld).MapBounds(rect);
    return _alpha > 0 && bounds.X < _clip.Max().x && bounds.Max().x > _clip.X && bounds.Y < _clip.Max().y &&
           bounds.Max().y > _clip.Y;
}

void Painter::BeginFrame(float screenHeight) {
    _screenHeight = screenHeight;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void Painter::Begin(const Affine& toScreen, const Rect& view, const DrawState& state, float fill,
                    std::optional<float> flare) {
    DrawState onScreen{.Clip = view};
    // The clip is mapped without the distortion, which moves what is drawn but not the area it is
    // clipped to.
    if (state.Clip)
        onScreen.ClipTo(toScreen.MapBounds(*state.Clip));
    _toScreen = toScreen * state.Distortion;
    _clip = *onScreen.Clip;
    _alpha = state.Alpha;
    _fill = fill;
    _flare = flare;
    // Keeps an additive drawable from passing its blend on to the next.
    _blend = EBlend::Normal;
}

int Painter::Submit(IRenderer& renderer) {
    for (const Batch& batch : _batches)
        renderer.Draw(_atlas.Texture(batch.Page), batch.Blend,
                      std::span(_vertices).subspan(batch.FirstVertex, batch.VertexCount),
                      std::span(_indices).subspan(batch.FirstIndex, batch.IndexCount));
    return static_cast<int>(_batches.size());
}

void Painter::DrawPieces(const AtlasFrame& frame, const Affine& toWorld, const Rect& whole,
                         std::span<const Piece> pieces, Color tint) {
    if (!(tint.A > 0))
        return;
    // Out of sight is not gone: the page stays for when this comes back into sight.
    _atlas.Hold(frame.Page);
    if (!IsVisible(toWorld, whole))
        return;
    const Affine toScreen = _toScreen * toWorld;
    for (const Piece& piece : pieces)
        Add(Shape(frame, false, toScreen, piece), frame.Page, _blend, tint);
    // Laid over the normal picture with the phase as its opacity: a phase of 0.5 on a tint alpha
    // of 0.8 gives 0.4.
    if (_fill > 0 && frame.SilhouetteX)
        for (const Piece& piece : pieces)
            Add(Shape(frame, true, toScreen, piece), frame.Page, _blend, Color().WithAlpha(tint.A * Clamp01(_fill)));
    if (_flare)
        for (const Piece& piece : pieces)
            AddFlare(Shape(frame, frame.SilhouetteX.has_value(), toScreen, piece), piece, whole, frame.Page, tint.A);
}

Polygon Painter::Shape(const AtlasFrame& frame, bool isSilhouette, const Affine& toScreen, const Piece& piece) const {
    Rect box = frame.Box;
    if (isSilhouette)
        box.X = *frame.SilhouetteX;
    const Vector2 pageSize = _atlas.PageSize(frame.Page);

    Polygon shape;
    // Parts count upwards and the page downwards, so a part's y of 0.25 reads at 0.75 of the box's
    // height.
    for (const Vector2& corner : UnitCorners) {
        const Vector2 part = PointIn(piece.Part, corner);
        shape.Append({toScreen.MapPoint(PointIn(piece.Place, corner)), PointIn(box, {part.x, 1 - part.y}) / pageSize});
    }
    return shape;
}

void Painter::AddFlare(Polygon shape, const Piece& piece, const Rect& whole, int page, float alpha) {
    // For the cuts, a corner's weight is how far it is from the middle of the band, in half widths.
    for (std::size_t i = 0; i < UnitCorners.size(); ++i) {
        // Measured across the whole sprite and not the piece, so that the band runs on unbroken
        // through the slices.
        const Vector2 at = (PointIn(piece.Place, UnitCorners[i]) - whole.Min()) / whole.Size();
        shape.Storage[i].Weight = (at.x - (2 * at.y - 1) * FlareHalfSlant - *_flare) / FlareHalfWidth;
    }
    // The light fades evenly from the middle to both sides, which one linear weight can't
    // describe, so each side is drawn by itself. The cuts keep distances from 0 to 1, and a
    // distance of 0.25 then becomes a weight of 0.75.
    for (const float side : {-1.f, 1.f}) {
        Polygon half = shape;
        half.Cut([&](const Corner& corner) { return side * corner.Weight; });
        half.Cut([&](const Corner& corner) { return 1 - side * corner.Weight; });
        for (Corner& corner : half.Corners())
            corner.Weight = 1 - side * corner.Weight;
        Add(half, page, EBlend::Additive, Color().WithAlpha(alpha * FlareStrength));
    }
}

void Painter::Add(Polygon shape, int page, EBlend blend, Color tint) {
    shape.Cut([&](const Corner& corner) { return corner.Position.x - _clip.X; });
    shape.Cut([&](const Corner& corner) { return _clip.Max().x - corner.Position.x; });
    shape.Cut([&](const Corner& corner) { return corner.Position.y - _clip.Y; });
    shape.Cut([&](const Corner& corner) { return _clip.Max().y - corner.Position.y; });
    if (shape.Size < 3)
        return;

    // Only the last batch may grow, as joining an earlier one would change the order of painting.
    if (_batches.empty() || _batches.back().Page != page || _batches.back().Blend != blend)
        _batches.push_back({page, blend, _vertices.size(), _indices.size()});
    Batch& batch = _batches.back();
    // Indices count from the batch's own first vertex, because Submit passes the renderer only
    // that part of the vertices.
    const int first = static_cast<int>(batch.VertexCount);
    // A cut can round a coordinate to just outside its texture, which the back end would refuse.
    for (const Corner& corner : shape.Corners())
        _vertices.push_back({{corner.Position.x, _screenHeight - corner.Position.y},
                             Pixel::From(tint.WithAlpha(Clamp01(tint.A) * _alpha * corner.Weight)),
                             glm::clamp(corner.Uv, 0.f, 1.f)});
    // The cuts leave the shape convex, so a fan from its first corner fills it: five corners give
    // 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 2; i < static_cast<int>(shape.Size); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    batch.VertexCount = _vertices.size() - batch.FirstVertex;
    batch.IndexCount = _indices.size() - batch.FirstIndex;
}

} // namespace Loom
