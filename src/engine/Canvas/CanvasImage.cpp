/*
 * Draws the element's rectangle as plain colour, undistorted, sliced or stretched, tested in that
 * order. A sprite that keeps its aspect is therefore never sliced, even when it has a border.
 */
#include "engine/Canvas/CanvasImage.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/ComponentType.h"

#include <algorithm>

namespace Loom {

LOOM_COMPONENT(CanvasImage)

void CanvasImage::Draw(Painter& painter) {
    const Rect& rect = GetRect().LocalRect();
    const Color color = GetColor() * _tint;
    if (rect.Width <= 0 || rect.Height <= 0 || color.A <= 0)
        return;

    const Affine& toWorld = GetObject().ToWorld();
    if (!_sprite) {
        painter.DrawSolid(toWorld, rect, color);
    } else if (_isAspectKept) {
        const Vector2 scale = rect.Size() / _sprite->PixelSize;
        // The smaller ratio fits both axes: a 100x50 sprite in a 200x200 rectangle is drawn at
        // 200x100.
        const Vector2 size = _sprite->PixelSize * std::min(scale.x, scale.y);
        painter.DrawStretched(*_sprite, toWorld, Rect::FromCenter(rect.Center(), size), color);
    } else if (_sprite->HasBorder()) {
        painter.DrawSliced(*_sprite, toWorld, rect, _borderScale, color);
    } else {
        painter.DrawStretched(*_sprite, toWorld, rect, color);
    }
}

} // namespace Loom
