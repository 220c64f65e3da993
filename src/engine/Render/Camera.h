#pragma once

#include "core/Color.h"
#include "engine/Scene/Component.h"

namespace Loom {

/// An orthographic view, centred on its object. Live cameras fill their viewports with their clear colours in order of
/// depth, and the last one that shows the world draws it. Screen positions are pixels from the lower left.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthoSize() const { return _orthoSize; }
    void SetOrthoSize(float size) { _orthoSize = size; }

    /// The part of the screen that it covers, in fractions.
    Rect Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport) { _viewport = viewport; }
    /// The same in whole pixels.
    Rect PixelRect() const;
    /// Pixel width by pixel height.
    float Aspect() const;

    int Depth() const { return _depth; }
    Color ClearColor() const { return _clearColor; }
    /// False for a camera that only paints its clear colour, such as the one behind the side bars.
    bool IsWorldShown() const { return _isWorldShown; }

    /// From the world onto the screen.
    Affine ToScreen() const;
    Vector2 WorldToScreen(Vector2 point) const { return ToScreen().MapPoint(point); }
    Vector2 ScreenToWorld(Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _orthoSize = 5;
    Rect _viewport{0, 0, 1, 1};
    int _depth = 0;
    Color _clearColor{0, 0, 0, 1};
    bool _isWorldShown = true;

    CORE_FIELDS(Camera, _orthoSize, _viewport, _depth, _clearColor, _isWorldShown)
};

} // namespace Loom
