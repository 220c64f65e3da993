/*
 * Builds one endless sequence of swings and a pause, and turns the rectangle upright when that
 * sequence is killed.
 */
#include "uikit/Animations/UiShakeAnim.h"

#include "engine/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tweens/Tweens.h"

namespace PelluxUiKit {
namespace {

constexpr float SwingDegrees = 10;
/// From one side to the other.
constexpr float SwingSeconds = 1.f / 6;

} // namespace

void UiShakeAnim::Begin() {
    if (_tween)
        return;
    Loom::Tweens& tweens = _shakeRt->GetEngine().Tweens();
    Loom::SceneObject& object = _shakeRt->GetObject();
    _tween = tweens.Sequence(*this).Append(tweens.Rotate(object, SwingDegrees, SwingSeconds / 2));
    // The angle runs 0, 10, -10, 10, -10, 10, 0. With half swings at both ends, a shake lasts 1/12
    // + 4/6 + 1/12 = 5/6 of a second before the wait.
    for (float side : {-1, 1, -1, 1})
        _tween.Append(tweens.Rotate(object, side * SwingDegrees, SwingSeconds));
    _tween.Append(tweens.Rotate(object, 0, SwingSeconds / 2)).AppendWait(_shakeInterval).Endless();
    _tween.WhenKilled([this] { _shakeRt->GetObject().SetLocalRotation(0); });
}

} // namespace PelluxUiKit
