#pragma once

#include "core/Event.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Render/Drawable.h"

#include <array>

namespace Loom {

class SkeletonView;

/// One playing of an animation on a SkeletonView. It is safe to keep: once another has taken its place, or the view is
/// gone, it counts as complete and ignores changes.
class AnimationEntry {
public:
    /// No entry.
    AnimationEntry() = default;

    /// Whether it is still its view's current entry.
    explicit operator bool() const;
    bool operator==(const AnimationEntry&) const = default;

    /// None for the empty animation, and for no entry.
    const SkeletonAnimation* Animation() const { return _animation; }
    /// Whether it has played to its end at least once.
    bool IsComplete() const;
    void SetTimeScale(float timeScale) const;

private:
    friend class SkeletonView;

    Ref<SkeletonView> _view;
    const SkeletonAnimation* _animation = nullptr;
    std::uint64_t _serial = 0;
};

/// Draws a skeleton with its root on the object, and plays one animation at a time on it, each fading in over the one
/// before. Frames only move its time on; the pose is worked out when it is drawn. It flashes as any Drawable does.
class SkeletonView final : public Drawable {
public:
    const SkeletonData& Data() const { return *_skeleton; }

    /// Shows a copy of `skin` over the default skin, from now on; nothing of the previous skin stays.
    void SetSkin(const Skin& skin);
    /// What a slot shows, if anything.
    const Attachment* AttachmentIn(int slot) const { return _worn.Find(slot); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Starts an animation of this view's skeleton. One that doesn't loop holds its last pose.
    AnimationEntry Play(const SkeletonAnimation& animation, bool isLooping);
    /// The same by name; an unknown one is a KeyError.
    AnimationEntry Play(std::string_view name, bool isLooping);
    /// Plays the empty animation, which fades to the pose at rest in `mixSeconds` and then completes.
    AnimationEntry PlayEmpty(float mixSeconds);
    /// No entry until something has played.
    AnimationEntry Current();

    /// Raised when the current entry reaches its end: once, or after every loop. A handler may start another.
    Event<AnimationEntry> EvCompleted;

    /// From a bone's space into the object's, as it would be drawn now.
    Affine BoneToObject(int bone) const;
    /// The opacity that the animations give a slot now.
    float SlotAlpha(int slot) const;

    void AfterRead(const DataNode& node);

private:
    friend class AnimationEntry;

    /// An entry that shows in the pose, as the current one or as one that is being faded over.
    struct Playing {
        const SkeletonAnimation* Animation = nullptr;
        bool IsLooping = false;
        float MixSeconds = 0;
        float TimeScale = 1;
        /// Within the animation.
        float Time = 0;
        /// Game seconds since it started, as far as the mix needs them.
        float Age = 0;
        bool IsComplete = false;

        float Weight() const { return Age < MixSeconds ? Age / MixSeconds : 1; }
        /// Tells whether it reached its end.
        bool Advance(float seconds);
    };

    using BonePoses = std::array<Affine, SkeletonData::MaxBones>;

    void OnLoaded() override;
    void OnAnimate() override;
    void Draw(Painter& painter) override;

    AnimationEntry Start(const Playing& playing);
    void DropOldest(int count);
    float PoseTime(const Playing& playing) const;
    void Pose(const Affine& root, BonePoses& poses) const;

    Asset<SkeletonData> _skeleton;
    /// Names of the skins it starts with, the later over the earlier.
    std::vector<std::string> _skins;
    /// Loops from the start, when given.
    std::string _animation;
    /// Shows its loops shifted by a share of their length that is its own, so that a crowd doesn't move in step.
    bool _isPhaseRandom = false;
    float _mixSeconds = 0.1f;
    Color _color;
    CORE_DERIVED_FIELDS(SkeletonView, Drawable, _skeleton, _skins, _animation, _isPhaseRandom, _mixSeconds, _color)

    /// Oldest first; the last in use is the current entry.
    std::array<Playing, 4> _playing;
    int _playingCount = 0;
    /// Of the current entry.
    std::uint64_t _serial = 0;
    float _phase = 0;
    Skin _worn;
};

} // namespace Loom
