/*
 * Turns pointer drags and the wheel into camera positions by way of a scroll engine, and refits
 * the limits when the view changes size. SetWorldBounds and a change of size both go through
 * FitBounds, which gives the engine the area where the camera's centre may stand. UpdatePos feeds
 * the engine the drag state, the followed point and the present position, and moves the camera to
 * the answer. Init comes first, since the bounds and the moves need the engine that it creates.
 */
#include "Game/Scripts/World/Camera/WorldCameraMover.h"

#include "engine/Canvas/Pointers.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldCameraMover)

void WorldCameraMover::Init() {
    if (_engine)
        return;
    _engine = std::make_unique<ScrollEngine>(_scrollConfig, GetEngine());
    // A window can also be resized while the game is paused and UpdatePos isn't called.
    GetEngine().EvScreenResized.Subscribe(*this, [this] { FollowViewSize(); });
}

void WorldCameraMover::SetWorldBounds(const Rect& bounds) {
    _worldBounds = bounds;
    FitBounds();
}

void WorldCameraMover::UpdatePos(bool isHandleInput) {
    FollowViewSize();

    const Input& input = GetEngine().Input();
    Vector2 touchPos{0, 0};
    if (!_isDrag) {
        // The interface check and isHandleInput bind only a press, not the wheel. A drag begun by
        // the wheel ends on the next handled frame in which no pointer is held.
        if ((isHandleInput && input.IsPointerDown() && !IsPointerOnUi()) || input.WheelDelta() != 0) {
            _engine->StartDrag(GetPointerPos(), Pos());
            _isDrag = true;
            // This frame only records where the drag began; the camera moves from the next one on.
            return;
        }
    } else if (isHandleInput && !input.IsPointerHeld()) {
        _isDrag = false;
        _lastPos = {0, 0};
    } else {
        touchPos = GetAdjustedPointerPos();
    }

    // A fast glide crosses the border by a whole frame's way before the spring takes hold, past the backdrop's edge.
    const Rect& allowed = _engine->ContentPosBounds();
    // The spring may carry the camera past the allowed area, but by no more than SpringDeltaMax:
    // an allowed range of 0 to 10 with a delta of 2 is clamped to -2 to 12.
    const Rect reach =
        Rect::FromCorners(allowed.Min() - _scrollConfig.SpringDeltaMax, allowed.Max() + _scrollConfig.SpringDeltaMax);
    _cam->GetObject().SetPosition(
        ScrollHelper::Clamp(reach, _engine->UpdateAndGetContentPos(_isDrag, touchPos, Pos())));
}

bool WorldCameraMover::IsPointerOnUi() const {
    return GetEngine().Pointers().IsOverInterface();
}

Vector2 WorldCameraMover::GetPointerPos() {
    _lastPos = GetEngine().Input().PointerPosition();
    return _cam->ScreenToWorld(_lastPos);
}

Vector2 WorldCameraMover::GetAdjustedPointerPos() {
    if (GetEngine().Device().IsEditor)
        return GetPointerPos();

    const std::span<const Touch> touches = GetEngine().Input().Touches();
    // Two fingers that move by 10 and 20 pixels shift the point by 15. With no touches the loop
    // doesn't run, so nothing is divided by zero and the point stays.
    for (const Touch& touch : touches)
        _lastPos += touch.Delta / static_cast<float>(touches.size());
    return _cam->ScreenToWorld(_lastPos);
}

void WorldCameraMover::MoveTo(Vector2 pos) {
    _engine->StartManualScrollToPos(Pos(), pos);
}

void WorldCameraMover::MoveInstantlyTo(Vector2 pos) {
    _cam->GetObject().SetPosition(_engine->SetPos(pos));
}

Vector2 WorldCameraMover::Pos() const {
    return _cam->GetObject().Position();
}

Vector2 WorldCameraMover::ViewHalfSize() const {
    // OrthoSize serves as half the view's height: a size of 5 and an aspect of 2 give (10, 5).
    return Vector2(_cam->Aspect(), 1) * _cam->OrthoSize();
}

void WorldCameraMover::FitBounds() {
    _fittedHalfSize = ViewHalfSize();
    // The centre can move over what is left when half a view is taken off each side: a world 30
    // wide and a view 20 wide leave 10. A view larger than the world gives a negative number,
    // which becomes 0 below and pins the centre.
    const Vector2 spare = _worldBounds->Size() - 2.f * _fittedHalfSize;
    _engine->UpdateBounds(Rect::FromCenter(_worldBounds->Center(), {std::max(spare.x, 0.f), std::max(spare.y, 0.f)}));
}

// The camera keeps its share of the way between the borders, so that a view at a border stays there.
void WorldCameraMover::FollowViewSize() {
    if (!_worldBounds || ViewHalfSize() == _fittedHalfSize)
        return;
    // A copy, because FitBounds changes the engine's bounds and a reference could already show the
    // new ones.
    const Rect before = _engine->ContentPosBounds();
    FitBounds();
    const Rect& after = _engine->ContentPosBounds();

    Vector2 pos = after.Center();
    // An axis that had no room before has no share to keep, and takes the new centre. On others
    // the offset is scaled: 3 from the centre of a range of 10 becomes 6 in a range of 20.
    for (const int axis : {0, 1})
        if (before.Size()[axis] > 0)
            pos[axis] += (Pos() - before.Center())[axis] * after.Size()[axis] / before.Size()[axis];
    MoveInstantlyTo(pos);
}

} // namespace Game
