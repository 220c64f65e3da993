/*
 * Builds a swell and a shrink of half the duration each; Begin takes that single pulse, adds the
 * wait and makes it endless.
 */
#include "uikit/Animations/UiPulseAnim.h"

#include "engine/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tweens/Tweens.h"

namespace PelluxUiKit {

void UiPulseAnim::PlayOnce() {
    // The old sequence must go first, so that its reset to scale 1 cannot disturb the new pulse.
    Stop();
    Loom::Tweens& tweens = _pulseRt->GetEngine().Tweens();
    Loom::SceneObject& object = _pulseRt->GetObject();
    _tween = tweens.Sequence(*this)
                 .Append(tweens.Scale(object, _pulseScale, _pulseDuration / 2))
                 .Append(tweens.Scale(object, 1, _pulseDuration / 2))
                 .WhenKilled([this] { _pulseRt->GetObject().SetLocalScale(Core::Vector2(1)); });
}

void UiPulseAnim::Begin() {
    if (_tween.IsEndless())
        return;
    PlayOnce();
    _tween.AppendWait(_pulseInterval).Endless();
}

} // namespace PelluxUiKit
