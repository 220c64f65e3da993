/*
 * Moves the light by writing a position into the image's material on each update. `_isGoing`
 * covers both a running sweep and the wait between two, and a `_startTime` in the future is what
 * marks the wait.
 */
#include "uikit/Animations/UiFlareAnim.h"

#include "engine/Scene/ComponentType.h"
#include "engine/Time.h"

namespace PelluxUiKit {

LOOM_COMPONENT(UiFlareAnim)

Loom::CanvasImage& UiFlareAnim::Img() {
    if (!_backingImg) {
        _backingImg = GetObject().GetComponent<Loom::CanvasImage>();
        if (_isCopyMaterial)
            _backingImg->UseMaterialCopy();
    }
    return *_backingImg;
}

void UiFlareAnim::LaunchOnce(float duration) {
    if (!_isGoing)
        Launch(duration, false);
}

void UiFlareAnim::LaunchInfinite(float duration, float interval) {
    _interval = interval;
    Launch(duration, true);
}

void UiFlareAnim::StopInfinite() {
    _isInfinite = false;
    // A waiting sweep is dropped here, while a running one is left for OnUpdate to finish and
    // clear.
    if (_startTime > GetTime().Now())
        _isGoing = false;
}

void UiFlareAnim::ForceReset() {
    _isGoing = false;
    SetFlarePos(0);
}

// From left to right, 0 becomes -0.5 and 1 becomes 1.5; the other direction swaps them.
void UiFlareAnim::SetFlarePos(float pos) {
    // The band starts and ends half the image's width outside it.
    Img().GetMaterial().SetFloat(Loom::EMaterialFloat::FlarePosition, (_isRightToLeft ? 1 - pos : pos) * 2 - 0.5f);
}

void UiFlareAnim::OnUpdate() {
    const double now = GetTime().Now();
    if (!_isGoing || now < _startTime)
        return;
    // A duration of zero jumps straight to the end instead of dividing by it.
    const float pos = _duration > 0 ? static_cast<float>(now - _startTime) / _duration : 1;
    SetFlarePos(pos);
    if (pos < 1)
        return;
    if (_isInfinite)
        _startTime = now + _interval;
    else
        _isGoing = false;
}

void UiFlareAnim::Launch(float duration, bool isInfinite) {
    _isGoing = true;
    _isInfinite = isInfinite;
    _startTime = GetTime().Now();
    _duration = duration;
}

} // namespace PelluxUiKit
