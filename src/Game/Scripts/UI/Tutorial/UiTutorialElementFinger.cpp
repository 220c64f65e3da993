#include "Game/Scripts/UI/Tutorial/UiTutorialElementFinger.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

namespace Game {

namespace {

constexpr float PulseScale = 0.8f;
constexpr float PulseHalfDur = 0.7f;

} // namespace

LOOM_COMPONENT(UiTutorialElementFinger)

void UiTutorialElementFinger::Show() {
    if (_tween)
        return;
    Tweens& tweens = GetEngine().Tweens();
    const Vector2 scale = _fingerGO->LocalScale();
    _tween = tweens.Sequence(*this)
                 .Append(tweens.Scale(*_fingerGO, scale * PulseScale, PulseHalfDur))
                 .Append(tweens.Scale(*_fingerGO, scale, PulseHalfDur))
                 .Endless();
    _fingerGO->SetActive(true);
}

void UiTutorialElementFinger::Hide() {
    if (!_tween)
        return;
    // The next pulse starts from the scale it finds, so a finger left in mid-pulse would shrink with every showing.
    _tween.Rewind();
    _tween.Kill();
    _tween = {};
    _fingerGO->SetActive(false);
}

} // namespace Game
