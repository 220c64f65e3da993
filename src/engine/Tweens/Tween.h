#pragma once

#include "core/Ref.h"
#include "engine/Tweens/Ease.h"
#include "engine/Tweens/TweenCallback.h"

namespace Loom {

class TweenNode;

/// A handle to a tween or to a sequence of tweens, made by Tweens. Dropping the handle doesn't stop the tween.
///
/// A tween plays from the moment it is made, and is killed when it completes unless it is Kept. When its target or
/// owner is destroyed it goes silently, without any callback. Every operation may be used from inside any callback,
/// and does nothing on a handle whose tween is gone.
class Tween {
public:
    /// A handle to no tween.
    Tween() = default;

    /// Whether the tween still exists.
    explicit operator bool() const { return Node() != nullptr; }
    /// Equal when both were made for the same tween, whether or not it still exists.
    bool operator==(const Tween&) const = default;

    /// OutQuad unless set. A sequence has none of its own.
    Tween WithEase(EEase ease) const;
    /// Waits this long before it starts, also after a Restart, but not between loops.
    Tween WithDelay(float seconds) const;
    /// Starts over whenever it ends, and so never completes.
    Tween Endless(bool isEndless = true) const;
    /// Outlives its completion, to be restarted.
    Tween Kept() const;
    /// Stops where it stands until the next Restart.
    Tween Paused() const;
    /// Also goes with `owner`: for callbacks that touch something the target can outlive.
    Tween OwnedBy(const Core::Trackable& owner) const;

    /// Called when the delay is over. Like the next two, it replaces an earlier callback.
    Tween WhenStarted(TweenCallback callback) const;
    Tween WhenCompleted(TweenCallback callback) const;
    /// Called by Kill, and after the completion of a tween that isn't Kept.
    Tween WhenKilled(TweenCallback callback) const;

    /// Adds a step at the end of a sequence. The step's own handle is spent, and it has no kill callback any more.
    Tween Append(Tween step) const;
    /// Like Append, but the step begins `seconds` into the sequence, beside whatever plays then.
    Tween Insert(float seconds, Tween step) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(TweenCallback callback) const;

    /// Plays from the beginning, with the start values that it found when it first played.
    void Restart() const;
    /// Puts those start values back and pauses.
    void Rewind() const;
    void Pause() const;
    /// Jumps to the end, with every callback on the way. Does nothing to an endless or a completed tween.
    void Complete() const;
    /// Ends the tween for good, where it stands.
    void Kill() const;

    /// Neither paused, completed nor gone; true also during the delay.
    bool IsPlaying() const;
    bool IsEndless() const;
    /// Seconds of one run, without the delay; 0 when the tween is gone.
    float Duration() const;
    float Delay() const;

private:
    friend class Tweens;

    explicit Tween(TweenNode& node);
    TweenNode* Node() const;
    template <class Change>
    Tween Apply(Change change) const;

    Core::Ref<TweenNode> _node;
};

} // namespace Loom
