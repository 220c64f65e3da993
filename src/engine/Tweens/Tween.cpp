/*
 * Turns calls on a handle into changes of the TweenNode behind it. Setters and playback calls go
 * through Apply, which changes the node if it is still there and returns a copy of the handle, so
 * that calls chain. Insert links one node into another as a step, and Append, AppendWait and
 * AppendCall are built on it. What must stop a run under way raises _interruptions, which the node
 * compares after each callback.
 */
#include "engine/Tweens/Tween.h"

#include "core/Exception.h"
#include "engine/Tweens/TweenNode.h"
#include "engine/Tweens/Tweens.h"

#include <algorithm>

namespace Loom {

// The node must hold a presence, as it does after Acquire. The reference follows the presence's
// life, not the node's, so resetting the presence empties every handle although the node stays in
// the pool.
Tween::Tween(TweenNode& node) : _node(node, node._presence->Life()) {}

// An orphaned node counts as gone at once, even before the next Update drops its presence.
TweenNode* Tween::Node() const {
    TweenNode* node = _node.Get();
    return node && !node->IsOrphaned() ? node : nullptr;
}

// A callback may overwrite or destroy this very handle, so it isn't read again after the change.
template <class Change>
Tween Tween::Apply(Change change) const {
    const Tween self = *this;
    if (TweenNode* node = Node())
        change(*node);
    return self;
}

Tween Tween::WithEase(EEase ease) const {
    return Apply([&](TweenNode& node) { node._ease = ease; });
}

Tween Tween::WithDelay(float seconds) const {
    // Replaces an earlier delay instead of adding to it; a negative one becomes 0.
    return Apply([&](TweenNode& node) { node._delay = std::max(seconds, 0.f); });
}

Tween Tween::Endless(bool isEndless) const {
    return Apply([&](TweenNode& node) { node._isEndless = isEndless; });
}

Tween Tween::Kept() const {
    return Apply([](TweenNode& node) { node._isKept = true; });
}

Tween Tween::Paused() const {
    return Apply([](TweenNode& node) {
        // Makes a Call under way return false, so that a tween paused from its own callback goes
        // no further in this frame.
        ++node._interruptions;
        node._isPaused = true;
    });
}

Tween Tween::OwnedBy(const Core::Trackable& owner) const {
    return Apply([&](TweenNode& node) { node._owner = owner.Life(); });
}

Tween Tween::WhenStarted(TweenCallback callback) const {
    return Apply([&](TweenNode& node) { node._whenStarted = std::move(callback); });
}

Tween Tween::WhenCompleted(TweenCallback callback) const {
    return Apply([&](TweenNode& node) { node._whenCompleted = std::move(callback); });
}

Tween Tween::WhenKilled(TweenCallback callback) const {
    return Apply([&](TweenNode& node) { node._whenKilled = std::move(callback); });
}

Tween Tween::Append(Tween step) const {
    // The step's own delay counts on top: with a sequence of 1 s, a step of 2 s delayed by 0.5 s
    // starts at 1.5 and stretches the sequence to 3.5.
    return Insert(Duration(), step);
}

Tween Tween::Insert(float seconds, Tween step) const {
    TweenNode* stepNode = step.Node();
    if (!stepNode)
        return *this;
    TweenNode* node = Node();
    if (!node) {
        // With the sequence gone, the step goes too, or it would play on its own.
        stepNode->_presence.reset();
        return *this;
    }
    // A channel marks a node that drives a property; a sequence has none.
    if (node->_channel)
        throw Core::ArgumentError("only a sequence takes steps");
    if (stepNode == node || stepNode->_isEndless)
        throw Core::ArgumentError("a sequence cannot hold itself or an endless step");
    // The step may be inserted from its own callback, and its run as a separate tween must then
    // end.
    ++stepNode->_interruptions;
    node->AddStep(std::max(seconds, 0.f), *stepNode);
    return *this;
}

Tween Tween::AppendWait(float seconds) const {
    // A bare node lasts 0 s, so the wait is all delay: 3 s appended to a sequence of 2 s give a
    // step at 5, and the sequence now lasts 5.
    return Apply([&](TweenNode& node) { Append(Tween(node._pool.Acquire()).WithDelay(seconds)); });
}

Tween Tween::AppendCall(TweenCallback callback) const {
    return Apply([&](TweenNode& node) { Append(Tween(node._pool.Acquire()).WhenCompleted(std::move(callback))); });
}

void Tween::Restart() const {
    Apply([](TweenNode& node) {
        // Clears _isComplete too, which keeps Finish from killing a tween that its completion
        // callback restarts.
        node.Rewind();
        node._isPaused = false;
    });
}

void Tween::Rewind() const {
    Paused().Apply([](TweenNode& node) { node.Rewind(); });
}

void Tween::Pause() const {
    Paused();
}

void Tween::Complete() const {
    Apply([](TweenNode& node) { node.Complete(); });
}

void Tween::Kill() const {
    Apply([](TweenNode& node) { node.Kill(); });
}

bool Tween::IsPlaying() const {
    const TweenNode* node = Node();
    return node && !node->_isPaused && !node->_isComplete;
}

bool Tween::IsEndless() const {
    const TweenNode* node = Node();
    return node && node->_isEndless;
}

float Tween::Duration() const {
    const TweenNode* node = Node();
    return node ? node->_duration : 0;
}

float Tween::Delay() const {
    const TweenNode* node = Node();
    return node ? node->_delay : 0;
}

} // namespace Loom
