/*
 * Measures and draws a sprite, or a plain rectangle in its place. LocalBounds feeds both Bounds
 * and Draw, so the box reported is the box painted.
 */
#include "engine/Render/SpriteView.h"

#include "engine/Render/Painter.h"
#include "engine/Scene/ComponentType.h"

namespace Loom {

LOOM_COMPONENT(SpriteView)

Vector2 SpriteView::Size() const {
    return _size.value_or(_sprite ? _sprite->Size() : Vector2());
}

Rect SpriteView::Bounds() const {
    return GetObject().ToWorld().MapBounds(LocalBounds());
}

Rect SpriteView::LocalBounds() const {
    // With no sprite there is no pivot, so the box is centred on the object.
    return _sprite ? _sprite->Bounds(Size()) : Rect::FromCenter({}, Size());
}

void SpriteView::Draw(Painter& painter) {
    const Affine& toWorld = GetObject().ToWorld();
    if (_sprite)
        painter.DrawSliced(*_sprite, toWorld, LocalBounds(), 1 / Sprite::PixelsPerUnit, _color);
    else if (_isSolid)
        painter.DrawSolid(toWorld, LocalBounds(), _color);
}

} // namespace Loom
