#pragma once

#include "Game/Scripts/Common.h"
#include "Game/Scripts/World/Camera/ScrollEngine.h"
#include "engine/Render/Camera.h"

#include <memory>

namespace Game {

/// Scrolls the world camera with the pointer, and keeps its view inside the world's bounds.
class WorldCameraMover final : public Component {
public:
    /// Once the picture is fitted to the screen; a second call does nothing.
    void Init();
    /// On an axis where the view is larger than `bounds`, the camera rests at their centre.
    void SetWorldBounds(const Rect& bounds);

    /// One frame of dragging and gliding. Without `isHandleInput` a press starts no drag, and a release ends none.
    void UpdatePos(bool isHandleInput);

    bool IsPointerOnUi() const;
    /// The pointer in the world. From here on, GetAdjustedPointerPos follows that point.
    Vector2 GetPointerPos();
    /// The followed point in the world, moved by the mean of this frame's finger movements, so that a second finger
    /// coming or going makes no jump.
    Vector2 GetAdjustedPointerPos();

    /// Eases to the allowed position nearest to `pos`.
    void MoveTo(Vector2 pos);
    /// Stops, and jumps there.
    void MoveInstantlyTo(Vector2 pos);

private:
    Vector2 Pos() const;
    Vector2 ViewHalfSize() const;
    void FitBounds();
    void FollowViewSize();

    ScrollEngine::Config _scrollConfig;
    Ref<Camera> _cam;
    std::unique_ptr<ScrollEngine> _engine;
    bool _isDrag = false;
    /// In screen pixels.
    Vector2 _lastPos{0, 0};
    std::optional<Rect> _worldBounds;
    /// The view that the engine's bounds were made for.
    Vector2 _fittedHalfSize{0, 0};

    CORE_FIELDS(WorldCameraMover, _scrollConfig, _cam)
};

} // namespace Game
