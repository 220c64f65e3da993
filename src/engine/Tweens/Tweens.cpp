/*
 * Owns the nodes and moves them between two lists. Acquire takes a node from _free into _running,
 * Update advances the running ones, and Release resets those without a presence and returns them
 * to _free. Nodes are recycled only at the end of Update, so callbacks never lose the node they
 * run under.
 */
#include "engine/Tweens/Tweens.h"

#include "engine/Log.h"
#include "engine/Tweens/TweenNode.h"

#include <algorithm>

namespace Loom {

Tweens::Tweens(Log& log) : _log(log) {}

Tweens::~Tweens() = default;

// Lasts 0 s until it gets a step, so steps belong in before its first turn, which would otherwise
// complete it.
Tween Tweens::Sequence(const Core::Trackable& owner) {
    return Tween(Acquire()).OwnedBy(owner);
}

Tween Tweens::Drive(Core::Trackable& target, const TweenChannel& channel, Core::Vector2 to, float seconds) {
    TweenNode& node = Acquire();
    node._target = target;
    node._channel = &channel;
    node._to = to;
    // With 0 s the first turn sets the end value directly.
    node._duration = std::max(seconds, 0.f);
    return Tween(node);
}

void Tweens::Update(float seconds) {
    // A tween made by a callback has its first turn in the next frame.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        // Indexed, because a callback that makes a tween may reallocate _running; the node itself
        // stays in place.
        TweenNode& node = *_running[i];
        if (node._presence && node.IsOrphaned())
            node._presence.reset();
        if (node._presence && !node._isPaused && !node._isComplete)
            _log.Guard([&] { node.Advance(seconds); });
    }

    // Steps leave first: releasing a sequence recycles them.
    std::erase_if(_running, [](const TweenNode* node) { return node->_isStep; });
    std::erase_if(_running, [this](TweenNode* node) {
        if (node->_presence)
            return false;
        Release(*node);
        return true;
    });
}

TweenNode& Tweens::Acquire() {
    if (_free.empty()) {
        _free.push_back(_nodes.emplace_back(std::make_unique<TweenNode>(*this)).get());
        // Leaves room for every node, so that the push_back in Release never allocates.
        _free.reserve(_nodes.capacity());
    }
    TweenNode& node = *_free.back();
    _free.pop_back();
    node._presence.emplace();
    _running.push_back(&node);
    return node;
}

void Tweens::Release(TweenNode& node) {
    // Moves on to the next step before this one and its link are destroyed.
    for (TweenNode* step = node._firstStep; step;)
        Release(*std::exchange(step, step->_nextStep));
    std::destroy_at(&node);
    _free.push_back(std::construct_at(&node, *this));
}

} // namespace Loom
