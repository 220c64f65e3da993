/*
 * Converts between world and screen through the viewport's whole pixels, and keeps the render
 * system's camera list in order of depth while cameras come and go.
 */
#include "engine/Render/Camera.h"

#include "engine/Engine.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/ComponentType.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Loom {

LOOM_COMPONENT(Camera)

Rect Camera::PixelRect() const {
    const Vector2 screen = GetEngine().Device().ScreenSize();
    // The corners are rounded rather than the size, so viewports that share an edge meet without a
    // gap or an overlap.
    return Rect::FromCorners(glm::round(_viewport.Min() * screen), glm::round(_viewport.Max() * screen));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Width / pixels.Height;
}

Affine Camera::ToScreen() const {
    const Rect pixels = PixelRect();
    // The view is `2 * _orthoSize` high: at 5 and 720 pixels, a unit takes 72 pixels.
    const float scale = pixels.Height / (2 * _orthoSize);
    return {{scale, 0}, {0, scale}, pixels.Center() - GetObject().Position() * scale};
}

Vector2 Camera::ScreenToWorld(Vector2 point) const {
    const Rect pixels = PixelRect();
    return GetObject().Position() + (point - pixels.Center()) * (2 * _orthoSize / pixels.Height);
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = GetEngine().Render()._cameras;
    // Among equal depths the camera enabled last goes last.
    cameras.insert(std::ranges::upper_bound(cameras, _depth, {}, &Camera::Depth), this);
}

void Camera::OnDisable() {
    std::erase(GetEngine().Render()._cameras, this);
}

} // namespace Loom
