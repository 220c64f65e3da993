#include "engine/Canvas/CanvasElement.h"

#include "engine/Scene/SceneObject.h"

namespace Loom {

CanvasRect& CanvasElement::GetRect() const {
    if (!_rect)
        _rect = CanvasRect::Of(GetObject());
    return *_rect;
}

bool CanvasElement::Covers(Vector2 point) const {
    const Rect& rect = GetRect().LocalRect();
    const Rect area = Rect::FromCorners(rect.Min() - _hitMargin, rect.Max() + _hitMargin);
    // The box in the world rules out an element scaled to nothing, for which every point maps onto the pivot.
    const Rect bounds = GetObject().ToWorld().MapBounds(area);
    return bounds.Width > 0 && bounds.Height > 0 && bounds.Contains(point) &&
           area.Contains(GetRect().WorldToLocal(point));
}

void CanvasElement::OnLoaded() {
    // Drawing must not add components, so a missing rectangle is made now.
    GetRect();
}

} // namespace Loom
