/*
 * Moves a clock through a clip and poses the named objects from it. Bind links each track to a
 * target, OnAnimate advances the time, and Sample poses each linked target that still exists.
 * Targets outlast a change of clip, so their place at rest is captured once and not from a pose
 * that an earlier clip left behind.
 */
#include "engine/Animation/ClipPlayer.h"

#include "engine/Canvas/CanvasElement.h"
#include "engine/Canvas/CanvasFader.h"
#include "engine/Render/SpriteView.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Time.h"

#include <algorithm>

namespace Loom {

LOOM_COMPONENT(ClipPlayer)

namespace {

void SetAlpha(SceneObject& object, float alpha) {
    if (auto* fader = object.FindComponent<CanvasFader>())
        fader->SetAlpha(alpha);
    else if (auto* sprite = object.FindComponent<SpriteView>())
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
    else
        object.GetComponent<CanvasElement>().SetAlpha(alpha);
}

void Pose(SceneObject& object, const Clip::Track& track, const Placement& rest, float time) {
    // Computed from the place at rest, not from where the object stands now, so repeated sampling
    // does not add up.
    const Placement placement = track.At(time, rest);
    if (!track.Position.IsEmpty())
        object.SetLocalPosition(placement.Position);
    if (!track.Rotation.IsEmpty())
        object.SetLocalRotation(placement.Rotation);
    if (!track.Scale.IsEmpty())
        object.SetLocalScale(placement.Scale);
    // Alpha keys are not range-checked when read: a key of 1.2 shows as 1.
    if (!track.Alpha.IsEmpty())
        SetAlpha(object, Clamp01(track.Alpha.At(time, 1)));
}

} // namespace

void ClipPlayer::SetClip(Asset<Clip> clip) {
    if (clip == _clip)
        return;
    _clip = clip;
    _time = 0;
    // Cleared before Bind, which may throw: the next Sample then tries to bind again.
    _isPlaying = _isBound = false;
    Bind();
}

void ClipPlayer::Prepare(Asset<Clip> clip) {
    if (!clip)
        return;
    // Called only to capture places at rest; a new target has no track, so Sample passes over it.
    for (const auto& [path, track] : clip->Objects)
        TargetOf(path, *clip);
}

void ClipPlayer::Play() {
    _time = 0;
    Sample();
    _isPlaying = static_cast<bool>(_clip);
}

void ClipPlayer::SetProgress(float progress) {
    _time = _clip ? Clamp01(progress) * _clip->Duration : 0;
}

void ClipPlayer::Sample() {
    // A clip that was loaded as a field has not been through SetClip, so it is bound here.
    if (!_isBound)
        Bind();
    for (const Target& target : _targets)
        if (target.Track && target.Object)
            Pose(*target.Object, *target.Track, target.Rest, _time);
}

void ClipPlayer::AfterRead(const DataNode& node) {
    if (!_clip)
        return;
    for (const auto& [path, track] : _clip->Objects)
        if (!FindObject(path))
            node.Fail(fmt::format("the clip moves \"{}\", and there is no such object", path));
}

void ClipPlayer::OnEnable() {
    if (_isPlayedOnEnable)
        Play();
}

void ClipPlayer::OnAnimate() {
    if (!_isPlaying)
        return;
    _time += GetTime().Delta();
    if (_time >= _clip->Duration) {
        // With a Duration of 2, a time of 2.3 wraps to 0.3 when looping; otherwise it becomes 2,
        // and the Sample below still shows the last frame.
        _time = _isLooping ? std::fmod(_time, _clip->Duration) : _clip->Duration;
        _isPlaying = _isLooping;
    }
    Sample();
}

SceneObject* ClipPlayer::FindObject(const std::string& path) const {
    return path == "." ? &GetObject() : GetObject().Find(path);
}

ClipPlayer::Target& ClipPlayer::TargetOf(const std::string& path, const Clip& clip) {
    SceneObject* object = FindObject(path);
    if (!object)
        throw KeyError("{} has no \"{}\" for the clip {}", GetObject().Name(), path, clip.AssetName());
    // Compares objects, not paths, so an object keeps one place at rest however it is named.
    if (const auto known = std::ranges::find(_targets, Ref(object), &Target::Object); known != _targets.end())
        return *known;
    // The reference holds only until the next target is added, as the vector may move its
    // elements.
    return _targets.emplace_back(
        Target{object, {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}, nullptr});
}

void ClipPlayer::Bind() {
    // The old tracks point into the former clip, so they are dropped even when there is no new
    // one.
    for (Target& target : _targets)
        target.Track = nullptr;
    if (!_clip)
        return;

    for (const auto& [path, track] : _clip->Objects)
        TargetOf(path, *_clip).Track = &track;
    _isBound = true;
}

} // namespace Loom
