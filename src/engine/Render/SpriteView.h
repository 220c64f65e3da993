#pragma once

#include "core/Color.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Sprite.h"

namespace Loom {

/// Shows a sprite in the world with its pivot on the object. With no sprite, or disabled, it only holds bounds.
class SpriteView final : public Drawable {
public:
    Asset<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// In the object's own units: the size it was given, else the sprite's. A sprite with a border is sliced to fit
    /// it, and any other is stretched.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }

    /// The axis-aligned box around it in the world.
    Rect Bounds() const;

private:
    void Draw(Painter& painter) override;
    Rect LocalBounds() const;

    Asset<Sprite> _sprite;
    Color _color;
    std::optional<Vector2> _size;
    /// Without a sprite: fills its size with its colour.
    bool _isSolid = false;

    CORE_DERIVED_FIELDS(SpriteView, Drawable, _sprite, _color, _size, _isSolid)
};

} // namespace Loom
