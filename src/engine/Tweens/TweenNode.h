#pragma once

#include "core/Math.h"
#include "engine/Tweens/Tween.h"

#include <optional>

namespace Loom {

class Tweens;

/// One property that tweens can drive. A single number travels as x.
struct TweenChannel {
    Core::Vector2 (*Get)(Core::Trackable& target);
    void (*Set)(Core::Trackable& target, Core::Vector2 value);
    bool IsAngle = false;
};

/// What a Tween handle stands for: a driven property, or a sequence of other nodes. A node is recycled only between
/// updates, so it stays in place under whatever a callback does.
class TweenNode {
public:
    explicit TweenNode(Tweens& pool) : _pool(pool) {}

private:
    friend class Tween;
    friend class Tweens;

    /// Exists while handles to the node are good.
    struct Presence : Core::Trackable {};

    /// Whether something that it or one of its steps depends on is destroyed.
    bool IsOrphaned() const;
    void AddStep(float startTime, TweenNode& step);
    void Advance(float seconds);
    void Rewind();
    void Complete();
    void Kill();

    /// Brings this node of `root` forward to `time`. False when a callback took over, and the caller must stop.
    bool RunTo(double time, TweenNode& root);
    /// Like RunTo, for a step and a time of its sequence.
    bool RunStepTo(double time, TweenNode& root);
    void RestoreStart();
    void Finish();
    /// Runs a callback as part of this root's playing. False when the callback took over.
    bool Call(TweenCallback& callback);

    Tweens& _pool;
    std::optional<Presence> _presence;
    std::optional<Core::LifeToken> _owner;

    Core::Ref<Core::Trackable> _target;
    const TweenChannel* _channel = nullptr;
    std::optional<Core::Vector2> _from;
    Core::Vector2 _to{0, 0};
    EEase _ease = EEase::OutQuad;

    // Steps are linked in order of their start, so that a sequence needs no storage of its own.
    TweenNode* _firstStep = nullptr;
    TweenNode* _nextStep = nullptr;
    bool _isStep = false;

    /// For a step, its start in the sequence.
    float _delay = 0;
    float _duration = 0;
    /// Since the last restart, the delay included and finished loops taken off.
    double _elapsed = 0;
    /// Counts the operations that make a run under way obsolete.
    unsigned _interruptions = 0;
    bool _isEndless = false;
    bool _isKept = false;
    bool _isPaused = false;
    bool _isStarted = false;
    bool _isComplete = false;

    TweenCallback _whenStarted;
    TweenCallback _whenCompleted;
    TweenCallback _whenKilled;
};

} // namespace Loom
