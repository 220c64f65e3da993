/*
 * Keeps a short stack of playing animations and blends them into a pose and slot opacities when
 * asked. Play and PlayEmpty go through Start, which puts a new entry on top and raises the serial,
 * so that older AnimationEntry handles go stale. OnAnimate moves the times on and drops entries
 * that a fully faded-in one hides. Draw, BoneToObject and SlotAlpha then mix what is left from the
 * oldest to the newest, without changing it.
 */
#include "engine/Animation/SkeletonView.h"

#include "engine/Engine.h"
#include "engine/Render/Painter.h"
#include "engine/Scene/ComponentType.h"

#include <algorithm>
#include <utility>

namespace Loom {

LOOM_COMPONENT(SkeletonView)

namespace {

// Turns the short way round, as the remainder lies between -180 and 180. From 350 to 10 at weight
// 0.25 the difference of -340 becomes 20, and 10 - 20 * 0.75 = -5, a quarter of the way from 350
// to 370.
Placement Mix(const Placement& from, const Placement& to, float weight) {
    return {Lerp(from.Position, to.Position, weight),
            to.Rotation - std::remainder(to.Rotation - from.Rotation, 360.f) * (1 - weight),
            Lerp(from.Scale, to.Scale, weight)};
}

} // namespace

AnimationEntry::operator bool() const {
    return _view && _view->_serial == _serial;
}

bool AnimationEntry::IsComplete() const {
    // A matching serial implies that something is playing, since Current fills in an entry only
    // then and the count doesn't return to 0, so the index is valid.
    return !*this || _view->_playing[_view->_playingCount - 1].IsComplete;
}

void AnimationEntry::SetTimeScale(float timeScale) const {
    // A negative scale counts as 0, which holds the animation still. The fade goes on, because Age
    // ignores the scale.
    if (*this)
        _view->_playing[_view->_playingCount - 1].TimeScale = std::max(timeScale, 0.f);
}

bool SkeletonView::Playing::Advance(float seconds) {
    Age += seconds;
    Time += seconds * TimeScale;
    // The empty animation has no length of its own and ends when its fade does.
    const float duration = Animation ? Animation->Duration : MixSeconds;
    if (Time < duration)
        return false;
    // A step longer than the loop counts as one end: with a duration of 1, a time of 2.5 becomes
    // 0.5 and is reported once.
    Time = IsLooping ? std::fmod(Time, duration) : duration;
    // The exchange must come first, so that IsComplete is set for loops too. Without looping, only
    // the first arrival at the end returns true.
    return !std::exchange(IsComplete, true) || IsLooping;
}

void SkeletonView::SetSkin(const Skin& skin) {
    _worn = _skeleton->DefaultSkin();
    _worn.Add(skin);
}

AnimationEntry SkeletonView::Play(const SkeletonAnimation& animation, bool isLooping) {
    // Compares addresses, so an animation of another skeleton is refused even when the names
    // match. Its key lists would not fit these bones.
    if (_skeleton->FindAnimation(animation.Name) != &animation)
        throw ArgumentError("the animation \"{}\" is not of {}", animation.Name, _skeleton->AssetName());
    // The first animation has nothing to fade from and shows at full weight at once.
    return Start({&animation, isLooping, _playingCount > 0 ? _mixSeconds : 0});
}

AnimationEntry SkeletonView::Play(std::string_view name, bool isLooping) {
    const SkeletonAnimation* animation = _skeleton->FindAnimation(name);
    if (!animation)
        throw KeyError("{} has no animation \"{}\"", _skeleton->AssetName(), name);
    return Play(*animation, isLooping);
}

AnimationEntry SkeletonView::PlayEmpty(float mixSeconds) {
    return Start({nullptr, false, mixSeconds});
}

AnimationEntry SkeletonView::Current() {
    AnimationEntry entry;
    if (_playingCount > 0) {
        entry._view = *this;
        entry._animation = _playing[_playingCount - 1].Animation;
        entry._serial = _serial;
    }
    return entry;
}

Affine SkeletonView::BoneToObject(int bone) const {
    BonePoses poses;
    Pose({}, poses);
    // Only the poses of existing bones are filled in, so the lookup is kept to those.
    const std::span posed(poses.data(), _skeleton->Bones().size());
    return At(posed, bone);
}

float SkeletonView::SlotAlpha(int slot) const {
    float alpha = 1;
    for (const Playing& playing : std::span(_playing.data(), _playingCount)) {
        const float own = playing.Animation ? At(playing.Animation->SlotAlphas, slot).At(PoseTime(playing), 1) : 1;
        // Each entry covers the result so far by its weight: 0.5 at full weight, then 1 at weight
        // 0.5, gives 0.75.
        alpha = Lerp(alpha, own, playing.Weight());
    }
    return Clamp01(alpha);
}

void SkeletonView::AfterRead(const DataNode& node) {
    if (!_skeleton)
        node.Fail("a SkeletonView needs a _skeleton");
    if (!_animation.empty() && !_skeleton->FindAnimation(_animation))
        node.Fail(fmt::format("{} has no animation \"{}\"", _skeleton->AssetName(), _animation));

    _worn = _skeleton->DefaultSkin();
    for (const std::string& name : _skins) {
        const Skin* skin = _skeleton->FindSkin(name);
        if (!skin)
            node.Fail(fmt::format("{} has no skin \"{}\"", _skeleton->AssetName(), name));
        _worn.Add(*skin);
    }
    // Here rather than on loading, when a component above it may already have played something else.
    if (!_animation.empty())
        Play(_animation, true);
}

void SkeletonView::OnLoaded() {
    if (_isPhaseRandom)
        _phase = GetEngine().VisualRandom().Range(0.f, 1.f);
}

void SkeletonView::OnAnimate() {
    const float seconds = GetTime().Delta();
    bool isAtEnd = false;
    int covered = 0;
    for (int i = 0; i < _playingCount; ++i) {
        // Overwritten on each pass, so what remains is the answer of the last entry, the current
        // one.
        isAtEnd = _playing[i].Advance(seconds);
        // An entry at full weight hides all below it. Weights of 1, 1 and 0.4 give 1 here, and the
        // oldest entry goes.
        if (_playing[i].Weight() == 1)
            covered = i;
    }
    if (covered > 0)
        DropOldest(covered);
    // Comes last because a handler may start another animation and so change the list.
    if (isAtEnd)
        EvCompleted.Raise(Current());
}

void SkeletonView::Draw(Painter& painter) {
    const Affine& toWorld = GetObject().ToWorld();
    if (!painter.IsVisible(toWorld, _skeleton->Reach()))
        return;

    BonePoses poses;
    Pose(toWorld, poses);
    const auto slots = _skeleton->Slots();
    for (int slot = 0; slot < Count(slots); ++slot) {
        const Attachment* attachment = _worn.Find(slot);
        if (!attachment || !attachment->Picture)
            continue;
        Color tint = attachment->Tint * _color;
        tint.A *= SlotAlpha(slot);
        if (tint.A > 0)
            painter.DrawSprite(*attachment->Picture, poses[slots[slot].Bone] * attachment->ToBone, tint);
    }
}

AnimationEntry SkeletonView::Start(const Playing& playing) {
    // An entry that was replaced before it ever showed leaves no trace.
    if (_playingCount > 0 && _playing[_playingCount - 1].Weight() == 0)
        --_playingCount;
    if (_playingCount == Count(_playing))
        DropOldest(1);
    _playing[_playingCount++] = playing;
    // Entries handed out before this no longer match, even if the new one took over the same place
    // in the array.
    ++_serial;
    return Current();
}

void SkeletonView::DropOldest(int count) {
    // What is left behind the used part is stale; _playingCount alone tells which entries count.
    std::shift_left(_playing.begin(), _playing.end(), count);
    _playingCount -= count;
}

float SkeletonView::PoseTime(const Playing& playing) const {
    if (!playing.IsLooping)
        return playing.Time;
    const float duration = playing.Animation->Duration;
    const float shifted = playing.Time + _phase * duration;
    // Time is below the duration and the phase is at most 1, so one subtraction is enough. With a
    // duration of 2, a phase of 0.75 and a time of 1, 2.5 becomes 0.5.
    return shifted < duration ? shifted : shifted - duration;
}

void SkeletonView::Pose(const Affine& root, BonePoses& poses) const {
    const auto bones = _skeleton->Bones();
    for (int i = 0; i < Count(bones); ++i) {
        const SkeletonData::Bone& bone = bones[i];
        Placement placement = bone.Rest;
        for (const Playing& playing : std::span(_playing.data(), _playingCount)) {
            const Placement own =
                playing.Animation ? playing.Animation->Bones[i].At(PoseTime(playing), bone.Rest) : bone.Rest;
            const float weight = playing.Weight();
            placement = weight < 1 ? Mix(placement, own, weight) : own;
        }
        // The parent has a lower index, so its pose is already done in this pass.
        poses[i] = (bone.Parent < 0 ? root : poses[bone.Parent]) * placement.ToParent();
    }
}

} // namespace Loom
