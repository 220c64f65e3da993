#pragma once

#include "core/Color.h"
#include "engine/Canvas/CanvasRect.h"
#include "engine/Render/Drawable.h"

namespace Loom {

/// Something that is drawn in its object's rectangle and may take presses there: an image or a label.
class CanvasElement : public Drawable {
public:
    /// Its object's rectangle.
    CanvasRect& GetRect() const;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// A hit target takes the presses on its rectangle, however transparent it is.
    bool IsHitTarget() const { return _isHitTarget; }
    /// Whether a point of its canvas's world lies in the rectangle, widened by the hit margin.
    bool Covers(Vector2 point) const;

protected:
    explicit CanvasElement(bool isHitTarget) : _isHitTarget(isHitTarget) {}

    void OnLoaded() override;

private:
    Color _color;
    bool _isHitTarget;
    Vector2 _hitMargin{0, 0};

    mutable Ref<CanvasRect> _rect;

    CORE_DERIVED_FIELDS(CanvasElement, Drawable, _color, _isHitTarget, _hitMargin)
};

} // namespace Loom
