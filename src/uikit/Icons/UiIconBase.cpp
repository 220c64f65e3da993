/*
 * Shows and hides an icon by scaling it, with _isShown as the wanted state. A hide's end callback
 * also runs when its tween is killed, so it checks _isShown to tell a real hide from one that Show
 * has called off. Show therefore sets the flag before it kills the tween.
 */
#include "uikit/Icons/UiIconBase.h"

#include "engine/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tweens/Tweens.h"

#include <utility>

namespace PelluxUiKit {
namespace {

constexpr float BounceSeconds = 0.5f;

} // namespace

void UiIconBase::Show() {
    if (std::exchange(_isShown, true))
        return;
    GetObject().SetActive(true);
    OnStartShowing();
    PlayAnimShow();
}

void UiIconBase::Hide(std::function<void()> cbHidden) {
    if (!std::exchange(_isShown, false))
        return;
    OnStartHiding();
    PlayAnimHide([this, cbHidden = std::move(cbHidden)] {
        if (_isShown)
            return;
        GetObject().SetActive(false);
        if (cbHidden)
            cbHidden();
        OnHidden();
    });
}

void UiIconBase::HideImmediate() {
    // Read before the kill, which runs the pending hide's callback and with it OnHidden. The early
    // return below keeps the hooks from running a second time.
    const bool isHiding = !_isShown && _tweenHide;
    _isShown = false;
    KillTweens();
    GetObject().SetActive(false);
    if (isHiding)
        return;
    OnStartHiding();
    OnHidden();
}

void UiIconBase::PlayAnimShow() {
    if (_tweenShow)
        return;
    KillTweens();
    _tweenShow = BuildShowTween(*_animatedRt).OwnedBy(*this);
}

void UiIconBase::PlayAnimHide(std::function<void()> cbEnd) {
    if (_tweenHide)
        return;
    KillTweens();
    _tweenHide = BuildHideTween(*_animatedRt).OwnedBy(*this).WhenKilled([this, cbEnd = std::move(cbEnd)] {
        _tweenHide = {};
        if (cbEnd)
            cbEnd();
    });
}

Loom::Tween UiIconBase::BuildShowTween(Loom::CanvasRect& rect) {
    // A show starts from zero even when it cuts a hide short.
    rect.GetObject().SetLocalScale({0, 0});
    return GetEngine().Tweens().Scale(rect.GetObject(), 1, BounceSeconds).WithEase(Loom::EEase::OutBounce);
}

Loom::Tween UiIconBase::BuildHideTween(Loom::CanvasRect& rect) {
    return GetEngine().Tweens().Scale(rect.GetObject(), 0, BounceSeconds).WithEase(Loom::EEase::InBounce);
}

void UiIconBase::KillTweens() {
    // The list holds copies, so a callback that clears _tweenHide leaves the loop undisturbed.
    for (const Loom::Tween& tween : {_tweenShow, _tweenHide, _tweenPointerDown, _tweenPointerUp})
        tween.Kill();
}

} // namespace PelluxUiKit
