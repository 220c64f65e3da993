/*
 * Runs the flight of pooled hints: a launch takes a free object or copies the prefab, animates it,
 * and the end of the animation puts it back in the free list. SetUp has to come first, as it
 * supplies the settings.
 */
#include "Game/Scripts/World/Hints/WorldHints.h"

#include "engine/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Tweens/Tweens.h"

namespace Game {

void WorldHints::SetUp(const ConfigUx::HintAnimDesc& config) {
    _config = config;
    _prefHint->SetActive(false);
}

SceneObject& WorldHints::LaunchHint(Vector2 worldPos) {
    SceneObject& hint = TakeHint();
    hint.SetActive(true);
    hint.SetPosition(worldPos + _config.StartPosOffset);
    // A reused hint ended its last flight at scale 0, so it would stay invisible without this.
    hint.SetLocalScale(Vector2(_config.ShowScale));

    Tweens& tweens = GetEngine().Tweens();
    // The move spans both durations and the shrinking starts at AppearDur: with 0.5 and 0.3 the
    // hint moves for 0.8 and shrinks over the last 0.3.
    tweens.Sequence(*this)
        .Append(tweens.Move(hint, worldPos + _config.EndPosOffset, _config.AppearDur + _config.DisappearDur)
                    .WithEase(EEase::OutQuad))
        .Insert(_config.AppearDur, tweens.Scale(hint, 0, _config.DisappearDur).WithEase(EEase::Linear))
        .WhenCompleted([this, &hint] {
            hint.SetActive(false);
            _freeHints.emplace_back(hint);
        });
    return hint;
}

SceneObject& WorldHints::TakeHint() {
    if (_freeHints.empty())
        return GetScene().Copy(*_prefHint, GetObject());
    SceneObject& hint = *_freeHints.back();
    _freeHints.pop_back();
    return hint;
}

} // namespace Game
