#pragma once

#include "core/Math.h"
#include "engine/Tweens/Tween.h"

#include <vector>

namespace Loom {

class CanvasElement;
class CanvasFader;
class CanvasRect;
class Log;
class SceneObject;
struct TweenChannel;

/// Makes tweens and advances them in game time. A tween reads its start value when it starts, not when it is made.
/// Tweens are pooled: once as many have existed at one time, making another allocates nothing.
///
///     tweens.Sequence(*this)
///         .Append(tweens.Move(hint, end, 1))
///         .Insert(0.7f, tweens.Scale(hint, 0, 0.3f).WithEase(EEase::Linear))
///         .WhenCompleted([this] { Hide(); });
class Tweens {
public:
    explicit Tweens(Log& log);
    ~Tweens();

    /// An empty sequence that goes with `owner`, and with the target of any of its steps.
    Tween Sequence(const Core::Trackable& owner);

    /// To a world position.
    Tween Move(SceneObject& target, Core::Vector2 to, float seconds);
    /// To a local scale.
    Tween Scale(SceneObject& target, Core::Vector2 to, float seconds);
    Tween Scale(SceneObject& target, float to, float seconds) { return Scale(target, {to, to}, seconds); }
    /// To a local rotation, the shortest way.
    Tween Rotate(SceneObject& target, float toDegrees, float seconds);

    Tween Fade(CanvasFader& target, float toAlpha, float seconds);
    /// The alpha of an image's or a text's colour.
    Tween Fade(CanvasElement& target, float toAlpha, float seconds);

    /// To a size delta.
    Tween Resize(CanvasRect& target, Core::Vector2 to, float seconds);
    /// To an anchored position.
    Tween Slide(CanvasRect& target, Core::Vector2 to, float seconds);
    /// To an anchored y, leaving x alone.
    Tween SlideY(CanvasRect& target, float to, float seconds);

private:
    friend class Engine;
    friend class Tween;
    friend class TweenNode;

    void Update(float seconds);
    TweenNode& Acquire();
    void Release(TweenNode& node);
    Tween Drive(Core::Trackable& target, const TweenChannel& channel, Core::Vector2 to, float seconds);

    Log& _log;
    std::vector<std::unique_ptr<TweenNode>> _nodes;
    std::vector<TweenNode*> _free;
    /// Oldest first. A node that was killed or became a step stays here until the end of the next update.
    std::vector<TweenNode*> _running;
};

} // namespace Loom
