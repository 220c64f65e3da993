#pragma once

#include "core/Color.h"
#include "engine/Render/DrawGroup.h"
#include "engine/Render/IRenderer.h"
#include "engine/Render/Sprite.h"

namespace Loom {

class Atlas;
struct AtlasFrame;
struct Polygon;

/// What a Drawable draws into. Each call takes a rectangle in some local space, y up, and the map from there into the
/// world. The inherited alpha and clip and the drawable's material floats apply by themselves, and whatever is out of
/// sight costs little.
class Painter {
public:
    explicit Painter(Atlas& atlas) : _atlas(atlas) {}

    /// At its size in world units, with its pivot on the origin.
    void DrawSprite(const Sprite& sprite, const Affine& toWorld, Color tint = {});
    /// Stretched over `rect`. Only `part` of it shows, given in fractions from the lower left.
    void DrawStretched(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color tint = {},
                       const Rect& part = {0, 0, 1, 1});
    /// Nine-sliced over `rect`, a pixel of its border being `unitsPerPixel` long. Borders that don't fit shrink.
    void DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, float unitsPerPixel,
                    Color tint = {});
    void DrawSolid(const Affine& toWorld, const Rect& rect, Color color);
    /// A box of the glyph area, stretched over `rect`.
    void DrawGlyph(const PixelBox& glyph, const Affine& toWorld, const Rect& rect, Color color);

    /// For the rest of this drawable. Every change of blend costs a draw call.
    void SetBlend(EBlend blend) { _blend = blend; }

    /// From the present drawable's world into screen pixels from the lower left, for text to find its size and grid.
    const Affine& ToScreen() const { return _toScreen; }
    /// The alpha that the present drawable inherits.
    float Alpha() const { return _alpha; }
    /// Whether any of `rect` may show, so that a drawable can skip posing or meshing.
    bool IsVisible(const Affine& toWorld, const Rect& rect) const;

private:
    friend class RenderSystem;

    /// One rectangle of a sprite.
    struct Piece {
        /// Where it goes, in local space.
        Rect Place;
        /// What it shows, in fractions of the sprite from the lower left.
        Rect Part;
    };

    struct Batch {
        int Page;
        EBlend Blend;
        std::size_t FirstVertex;
        std::size_t FirstIndex;
        std::size_t VertexCount = 0;
        std::size_t IndexCount = 0;
    };

    void BeginFrame(float screenHeight);
    /// `view` is the part of the screen that may be painted.
    void Begin(const Affine& toScreen, const Rect& view, const DrawState& state, float fill = 0,
               std::optional<float> flare = {});
    /// Hands the frame's batches to the renderer, and tells how many they were.
    int Submit(IRenderer& renderer);

    /// Draws the pieces of a sprite that covers `whole`, with its flash and its flare.
    void DrawPieces(const AtlasFrame& frame, const Affine& toWorld, const Rect& whole, std::span<const Piece> pieces,
                    Color tint);
    Polygon Shape(const AtlasFrame& frame, bool isSilhouette, const Affine& toScreen, const Piece& piece) const;
    void AddFlare(Polygon shape, const Piece& piece, const Rect& whole, int page, float alpha);
    void Add(Polygon shape, int page, EBlend blend, Color tint);

    Atlas& _atlas;
    float _screenHeight = 0;

    Affine _toScreen;
    Rect _clip;
    float _alpha = 1;
    float _fill = 0;
    std::optional<float> _flare;
    EBlend _blend = EBlend::Normal;

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

} // namespace Loom
