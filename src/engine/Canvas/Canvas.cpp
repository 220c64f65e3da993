/*
 * Fits a screen canvas to the current screen and viewport, and sets how its subtree is drawn.
 * FitToScreen derives the object's scale, then gives its rectangle the screen's size in canvas
 * units.
 */
#include "engine/Canvas/Canvas.h"

#include "engine/Canvas/CanvasRect.h"
#include "engine/Engine.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/ComponentType.h"

#include <algorithm>

namespace Loom {

LOOM_COMPONENT(Canvas)

void Canvas::Modify(DrawState& state) {
    // The viewport may have changed since the update.
    FitToScreen();
    // Only ever switched on here, so a canvas within a screen canvas stays in screen space and is
    // clipped as well.
    state.IsScreenSpace |= _isScreenSpace;
    state.IsTreeOrdered = true;
    if (state.IsScreenSpace)
        state.ClipTo(Viewport());
}

Rect Canvas::Viewport() const {
    const Camera* camera = GetEngine().Render().WorldCamera();
    return camera ? camera->PixelRect() : Rect::FromCorners({}, GetEngine().Device().ScreenSize());
}

void Canvas::FitToScreen() {
    if (!_isScreenSpace)
        return;
    const Vector2 screen = GetEngine().Device().ScreenSize();
    const Rect viewport = Viewport();
    // The smaller ratio fits both axes: a viewport of 1080x2400 gives min(1, 1.25) = 1.
    const float scale = std::min(viewport.Width / _referenceSize.x, viewport.Height / _referenceSize.y);
    // Also keeps the division by the scale below from dividing by zero.
    if (scale <= 0)
        return;

    SceneObject& object = GetObject();
    CanvasRect& rect = CanvasRect::Of(object);
    if (object.LocalScale() != Vector2(scale))
        object.SetLocalScale(Vector2(scale));
    rect.SetAnchoredPosition(screen * rect.Pivot());
    rect.SetSizeDelta(screen / scale);
    rect.SetChildArea(Rect::FromCorners(viewport.Min() / screen, viewport.Max() / screen));
}

} // namespace Loom
