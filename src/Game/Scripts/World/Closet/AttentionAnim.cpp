/*
 * Builds one endless, paused tween sequence that pulses one object and rocks another, and switches
 * it on and off. Build comes first, since SetPlaying works on the tween that it stores.
 */
#include "Game/Scripts/World/Closet/AttentionAnim.h"

#include "engine/Engine.h"
#include "engine/Tweens/Tweens.h"

namespace Game {

void AttentionAnim::Build(const Component& owner, const ConfigUx::AttentionAnimDesc& desc, SceneObject& pulsed,
                          SceneObject& rocked) {
    Tweens& tweens = owner.GetEngine().Tweens();
    // The rocking takes three equal parts: a RotDur of 0.9 reaches RotAngle at 0.3, -RotAngle at
    // 0.6 and 0 at 0.9. Its parts are inserted at set times, so it runs beside the pulse and not
    // after it.
    const float swing = desc.RotDur / 3;
    _tween = tweens.Sequence(owner)
                 .Append(tweens.Scale(pulsed, desc.PulseScale, desc.PulseDur / 2))
                 .Append(tweens.Scale(pulsed, 1, desc.PulseDur / 2))
                 .Insert(0, tweens.Rotate(rocked, desc.RotAngle, swing))
                 .Insert(swing, tweens.Rotate(rocked, -desc.RotAngle, swing))
                 .Insert(2 * swing, tweens.Rotate(rocked, 0, swing))
                 .Endless()
                 .Paused();
}

void AttentionAnim::SetPlaying(bool isOn) {
    if (isOn == _tween.IsPlaying())
        return;
    if (isOn)
        _tween.Restart();
    else
        _tween.Rewind();
}

} // namespace Game
