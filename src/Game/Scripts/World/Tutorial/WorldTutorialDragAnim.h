#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"
#include "engine/Tweens/Tween.h"

namespace Game {

/// The hand that shows a drag: it tilts, moves to the target, straightens and comes back.
class WorldTutorialDragAnim final : public Component {
public:
    /// Starts over when it is already playing. After a single run the hand stays in view at `startPos`.
    void Play(Vector2 startPos, Vector2 endPos, bool isLoop);
    bool IsPlaying() const { return _tween.IsPlaying(); }
    /// Ends the gesture and hides the hand.
    void Stop();

private:
    float _moveDuration = 0;
    /// Of each of the two tilts.
    float _rotationDuration = 0;
    /// The tilt while it drags, in degrees.
    float _rotation = 0;
    float _moveBackDuration = 0;
    Tween _tween;

    CORE_FIELDS(WorldTutorialDragAnim, _moveDuration, _rotationDuration, _rotation, _moveBackDuration)
};

} // namespace Game
