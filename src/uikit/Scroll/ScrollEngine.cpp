#include "uikit/Scroll/ScrollEngine.h"

#include "core/Exception.h"
#include "uikit/Scroll/EaseHelper.h"

#include <algorithm>

namespace PelluxUiKit {

using Core::Rect;
using Core::Vector2;

namespace {

constexpr float ManualScrollDuration = 1;

} // namespace

ScrollEngine::Inertia::Result ScrollEngine::Inertia::Move(float pos, double now) const {
    const float progress = Duration > 0 ? Core::Clamp01(static_cast<float>(now - StartTime) / Duration) : 1;
    const auto ease = Type == EType::InOutSin ? EaseHelper::InOutSin : EaseHelper::OutExpo;
    const float newPos = ease(progress, StartPos, EndPos);
    return {newPos, newPos - pos, progress};
}

float ScrollEngine::MinMax::Clamp(float val) const {
    if (Min > Max)
        throw Core::ArgumentError("a scroll range cannot run from {} to {}", Min, Max);
    return std::clamp(val, Min, Max);
}

float ScrollEngine::MinMax::SnappedClamp(float val, float step) const {
    return step > 0 ? Clamp(Min + std::nearbyint((val - Min) / step) * step) : val;
}

void ScrollEngine::UpdateBounds(const Rect& bounds) {
    _boundsPos = bounds;
    if (_config.IsPosNegative) {
        _boundsPos.X = 0 - bounds.Max().x;
        _boundsPos.Y = 0 - bounds.Max().y;
    }
    for (int i : {0, 1})
        _axes[i].Bounds = {_boundsPos.Min()[i], _boundsPos.Max()[i]};
}

void ScrollEngine::StartDrag(Vector2 touchPos, Vector2 contentPos) {
    for (int i : {0, 1}) {
        Axis& axis = _axes[i];
        axis.State = EState::Drag;
        axis.TouchStartPos = touchPos[i];
        axis.ContentStartPos = axis.ContentLastFramePos = contentPos[i];
    }
}

Vector2 ScrollEngine::UpdateAndGetContentPos(bool isTouching, Vector2 touchPos, Vector2 contentPos) {
    for (int i : {0, 1}) {
        Axis& axis = _axes[i];
        float& pos = contentPos[i];
        if (!Scrolls(i) || axis.State == EState::Idle)
            continue;
        if (axis.State != EState::Drag) {
            pos = MoveByInertia(axis, pos);
        } else if (isTouching) {
            axis.ContentLastFramePos = pos;
            pos = MoveByDragging(axis, touchPos[i], pos);
        } else {
            Release(axis, pos, _config.SnapSize[i]);
        }
    }
    return contentPos;
}

void ScrollEngine::StartManualScrollToPos(Vector2 contentPos, Vector2 targContentPos) {
    const Vector2 target = ScrollHelper::Clamp(_boundsPos, _config.IsPosNegative ? -targContentPos : targContentPos);
    for (int i : {0, 1})
        if (Scrolls(i))
            StartMove(_axes[i], EState::ManualTarget, contentPos[i], target[i], ManualScrollDuration);
}

Vector2 ScrollEngine::SetPos(Vector2 newPos) {
    SetToIdle();
    return ScrollHelper::Clamp(_boundsPos, newPos);
}

void ScrollEngine::SetToIdle() {
    for (Axis& axis : _axes)
        axis.State = EState::Idle;
}

bool ScrollEngine::Scrolls(int axisIdx) const {
    return ScrollHelper::Contains(_config.Direction,
                                  axisIdx == 0 ? EScrollDirection::Horizontal : EScrollDirection::Vertical);
}

float ScrollEngine::MoveByDragging(const Axis& axis, float touchPos, float pos) const {
    const float delta = (touchPos - axis.TouchStartPos) * _config.DragSensitivity * (_config.IsInversed ? -1 : 1);
    const float target = _config.IsRelative ? pos - delta : axis.ContentStartPos + delta;
    const float edge = axis.Bounds.Clamp(target);
    const float reach = _config.SpringDeltaMax;
    const float overshoot = MinMax{-reach, reach}.Clamp(target - edge);
    // The rubber band follows the pointer one to one at first, and ends at half its reach.
    return overshoot == 0 ? edge : edge + reach * overshoot / (reach + std::abs(overshoot));
}

void ScrollEngine::Release(Axis& axis, float pos, float snapSize) const {
    if (axis.Bounds.IsOutside(pos)) {
        StartMove(axis, EState::InertAfterDragInSpringArea, pos, axis.Bounds.Clamp(pos),
                  _config.SpringAfterDragDuration);
    } else {
        axis.State = EState::InertAfterDrag;
        axis.Move = BuildInertiaAfterDrag(axis, pos, snapSize);
    }
}

ScrollEngine::Inertia ScrollEngine::BuildInertiaAfterDrag(const Axis& axis, float pos, float snapSize) const {
    const float duration = _config.InertiaAfterDragDuration;
    const float length = EaseHelper::GetOutExpoDistance(duration, _time.Delta(), pos - axis.ContentLastFramePos);
    const float end = pos + length * _config.InertiaAfterDragDistanceK;
    // An end beyond the bounds stays there, so that the glide runs into the spring.
    return {Inertia::EType::OutExpo, _time.Now(), duration, pos,
            axis.Bounds.IsInside(end) ? axis.Bounds.SnappedClamp(end, snapSize) : end};
}

float ScrollEngine::MoveByInertia(Axis& axis, float pos) const {
    const auto [newPos, deltaPos, progress] = axis.Move.Move(pos, _time.Now());
    if (axis.State == EState::InertAfterDrag && axis.Bounds.IsOutside(newPos)) {
        const float overshoot = MinMax{-_config.SpringDeltaMax, _config.SpringDeltaMax}.Clamp(deltaPos);
        StartMove(axis, EState::InertSpringSlowdown, newPos, axis.Bounds.Clamp(newPos) + overshoot,
                  _config.SpringSlowdownDuration);
    } else if (axis.State == EState::InertSpringSlowdown && progress == 1) {
        StartMove(axis, EState::InertSpringBack, newPos, axis.Bounds.Clamp(newPos), _config.SpringBackDuration);
    } else if (progress == 1) {
        axis.State = EState::Idle;
        return axis.Move.EndPos;
    }
    return newPos;
}

void ScrollEngine::StartMove(Axis& axis, EState state, float from, float to, float duration) const {
    const auto type = state == EState::InertSpringBack ? Inertia::EType::InOutSin : Inertia::EType::OutExpo;
    axis.State = state;
    axis.Move = {type, _time.Now(), duration, from, to};
}

bool ScrollHelper::Contains(ScrollEngine::EScrollDirection flags, ScrollEngine::EScrollDirection value) {
    return (static_cast<int>(flags) & static_cast<int>(value)) == static_cast<int>(value);
}

Vector2 ScrollHelper::Clamp(const Rect& rect, Vector2 point) {
    return {ScrollEngine::MinMax{rect.X, rect.Max().x}.Clamp(point.x),
            ScrollEngine::MinMax{rect.Y, rect.Max().y}.Clamp(point.y)};
}

} // namespace PelluxUiKit
