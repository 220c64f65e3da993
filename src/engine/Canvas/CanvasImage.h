#pragma once

#include "engine/Canvas/CanvasElement.h"
#include "engine/Render/Sprite.h"

namespace Loom {

/// Fills its rectangle with a sprite, sliced when that has a border, or with plain colour when there is no sprite.
class CanvasImage final : public CanvasElement {
public:
    CanvasImage() : CanvasElement(true) {}

    Asset<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = sprite; }

    /// Multiplies the colour. A button's transition sets it.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

private:
    void Draw(Painter& painter) override;

    Asset<Sprite> _sprite;
    /// Shows the sprite undistorted, as large as fits, in the middle of the rectangle.
    bool _isAspectKept = false;
    /// Canvas units for a pixel of a sliced sprite's border.
    float _borderScale = 1;

    Color _tint;

    CORE_DERIVED_FIELDS(CanvasImage, CanvasElement, _sprite, _isAspectKept, _borderScale)
};

} // namespace Loom
