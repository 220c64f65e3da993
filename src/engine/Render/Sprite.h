#pragma once

#include "core/Math.h"
#include "engine/Assets/Asset.h"

namespace Loom {

/// The margins of a sprite that keep their size when it is sliced, in its own pixels.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const SpriteBorder&) const = default;

    CORE_FIELDS(SpriteBorder, Left, Bottom, Right, Top)
};

/// The measures of a picture under assets/sprites. Its pixels are in an atlas, which only a renderer loads.
struct Sprite final : AssetBase {
    static constexpr std::string_view Folder = "sprites";
    /// Authored pixels in a world unit. In a canvas, one pixel is one unit.
    static constexpr float PixelsPerUnit = 100;

    /// As authored.
    Core::Vector2 PixelSize{0, 0};
    /// The point that sits on its object, in fractions of the size from the lower left.
    Core::Vector2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;
    /// Its place in every atlas's list of frames.
    int Frame = 0;

    /// In world units.
    Core::Vector2 Size() const { return PixelSize / PixelsPerUnit; }
    /// What it covers at `size`, around its pivot.
    Core::Rect Bounds(Core::Vector2 size) const { return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y}; }
    Core::Rect Bounds() const { return Bounds(Size()); }
    bool HasBorder() const { return Border != SpriteBorder(); }

    CORE_FIELDS(Sprite, PixelSize, Pivot, Border, Frame)
};

} // namespace Loom
