/*
 * Runs an endless hop on a marker whose panel is shown and whose switch is on. Turn, OnShow and
 * OnHide each update one of these two flags and leave the rest to Apply. The tween is built on the
 * first Apply and reused from then on.
 */
#include "uikit/Indicator/UiIndicatorBase.h"

#include "engine/Canvas/CanvasRect.h"
#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

#include <utility>

namespace PelluxUiKit {
namespace {

constexpr float HopHeight = 50;
constexpr float HalfHopSeconds = 0.4f;
constexpr float MinPauseSeconds = 1.1f;
constexpr float MaxPauseSeconds = 1.5f;

} // namespace

LOOM_COMPONENT(UiIndicatorBase)

void UiIndicatorBase::Turn(bool isOn) {
    if (std::exchange(_isOn, isOn) != isOn && _isAvailable)
        Apply(isOn);
}

void UiIndicatorBase::OnShow() {
    _isAvailable = true;
    Apply(_isOn);
}

void UiIndicatorBase::OnHide() {
    _isAvailable = false;
    Apply(false);
}

void UiIndicatorBase::OnDestroy() {
    _tween.Kill();
}

Loom::Tween UiIndicatorBase::BuildTween() {
    Loom::Tweens& tweens = GetEngine().Tweens();
    Loom::CanvasRect& rt = Loom::CanvasRect::Of(GetObject());
    // The height at the first Apply stays the resting place for good, since the tween is built
    // once.
    const float restY = rt.AnchoredPosition().y;
    // The pause is drawn once, not for each hop, so a loop keeps one length between 1.9 and 2.3
    // seconds.
    return tweens.Sequence(*this)
        .Append(tweens.SlideY(rt, restY + HopHeight, HalfHopSeconds).WithEase(Loom::EEase::InOutBack))
        .Append(tweens.SlideY(rt, restY, HalfHopSeconds).WithEase(Loom::EEase::OutBack))
        .AppendWait(GetEngine().VisualRandom().Range(MinPauseSeconds, MaxPauseSeconds))
        .Endless();
}

void UiIndicatorBase::Apply(bool isOn) {
    if (!_tween)
        _tween = BuildTween();
    if (isOn)
        _tween.Restart();
    else
        _tween.Pause();
    GetObject().SetActive(isOn);
}

} // namespace PelluxUiKit
