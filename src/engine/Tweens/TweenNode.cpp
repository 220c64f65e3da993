#include "engine/Tweens/TweenNode.h"

#include "engine/Log.h"
#include "engine/Tweens/Tweens.h"

#include <algorithm>

namespace Loom {
namespace {

/// Rounding in the sum of frame times must not cost a tween an extra frame.
constexpr double TimeTolerance = 1e-6;

bool HasReached(double time, double moment) {
    return time >= moment - TimeTolerance;
}

} // namespace

bool TweenNode::IsOrphaned() const {
    if ((_owner && !_owner->IsAlive()) || (_channel && !_target))
        return true;
    for (const TweenNode* step = _firstStep; step; step = step->_nextStep)
        if (step->IsOrphaned())
            return true;
    return false;
}

void TweenNode::AddStep(float startTime, TweenNode& step) {
    step._presence.reset();
    step._isStep = true;
    step._delay += startTime;
    _duration = std::max(_duration, step._delay + step._duration);

    TweenNode** link = &_firstStep;
    while (*link && (*link)->_delay <= step._delay)
        link = &(*link)->_nextStep;
    step._nextStep = std::exchange(*link, &step);
}

void TweenNode::Advance(float seconds) {
    _elapsed += seconds;
    if (!HasReached(_elapsed, _delay))
        return;
    while (RunTo(_elapsed - _delay, *this) && HasReached(_elapsed - _delay, _duration)) {
        if (!_isEndless) {
            Finish();
            return;
        }
        RestoreStart();
        if (_duration <= TimeTolerance)
            return;
        _elapsed -= _duration;
    }
}

void TweenNode::Rewind() {
    ++_interruptions;
    RestoreStart();
    _elapsed = 0;
    _isStarted = _isComplete = false;
}

void TweenNode::Complete() {
    if (_isEndless || _isComplete)
        return;
    ++_interruptions;
    _elapsed = static_cast<double>(_delay) + _duration;
    if (RunTo(_duration, *this))
        Finish();
}

void TweenNode::Kill() {
    ++_interruptions;
    _presence.reset();
    Call(_whenKilled);
}

bool TweenNode::RunTo(double time, TweenNode& root) {
    if (!std::exchange(_isStarted, true) && !root.Call(_whenStarted))
        return false;

    if (_channel) {
        if (!_from) {
            _from = _channel->Get(*_target);
            if (_channel->IsAngle)
                _from->x = _to.x - std::remainder(_to.x - _from->x, 360.f);
        }
        const bool isOver = HasReached(time, _duration);
        _channel->Set(*_target,
                      isOver ? _to : Core::Lerp(*_from, _to, Ease(_ease, static_cast<float>(time / _duration))));
    }

    for (TweenNode* step = _firstStep; step && HasReached(time, step->_delay); step = step->_nextStep)
        if (!step->_isComplete && !step->RunStepTo(time, root))
            return false;
    return true;
}

bool TweenNode::RunStepTo(double time, TweenNode& root) {
    // The sum is rounded as the sequence's duration was, so that the last step ends with it.
    const bool isOver = HasReached(time, _delay + _duration);
    if (!RunTo(isOver ? _duration : time - _delay, root))
        return false;
    _isComplete = isOver;
    return !isOver || root.Call(_whenCompleted);
}

// Later steps go first, so that a property ends at the value that the earliest step found.
void TweenNode::RestoreStart() {
    if (_nextStep)
        _nextStep->RestoreStart();
    if (_firstStep)
        _firstStep->RestoreStart();
    if (_from && _isStarted)
        _channel->Set(*_target, *_from);
    if (_isStep)
        _isStarted = _isComplete = false;
}

void TweenNode::Finish() {
    _isComplete = true;
    Call(_whenCompleted);
    // The callback may have killed or restarted it.
    if (_presence && _isComplete && !_isKept && !IsOrphaned())
        Kill();
}

bool TweenNode::Call(TweenCallback& callback) {
    if (!callback)
        return true;
    const unsigned interruptions = _interruptions;
    // It runs from the stack, because it may set another in its place.
    TweenCallback running = std::move(callback);
    _pool._log.Guard(running);
    if (!callback)
        callback = std::move(running);
    return _interruptions == interruptions && !IsOrphaned();
}

} // namespace Loom
