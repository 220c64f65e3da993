/*
 * Plays the drag gesture as one tween sequence, held in `_tween` so that it can be restarted,
 * queried or stopped.
 */
#include "Game/Scripts/World/Tutorial/WorldTutorialDragAnim.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

namespace Game {

LOOM_COMPONENT(WorldTutorialDragAnim)

void WorldTutorialDragAnim::Play(Vector2 startPos, Vector2 endPos, bool isLoop) {
    // Otherwise a sequence still under way would go on moving the same hand against the new one.
    _tween.Kill();
    SceneObject& hand = GetObject();
    hand.SetPosition(startPos);
    // A gesture cut short may have left the hand tilted.
    hand.SetRotation(0);

    Tweens& tweens = GetEngine().Tweens();
    _tween = tweens.Sequence(*this)
                 .Append(tweens.Rotate(hand, _rotation, _rotationDuration).WithEase(EEase::Linear))
                 .Append(tweens.Move(hand, endPos, _moveDuration).WithEase(EEase::InOutCubic))
                 .Append(tweens.Rotate(hand, 0, _rotationDuration).WithEase(EEase::Linear))
                 .Append(tweens.Move(hand, startPos, _moveBackDuration).WithEase(EEase::InOutCubic))
                 .Endless(isLoop)
                 .Kept();
    hand.SetActive(true);
}

void WorldTutorialDragAnim::Stop() {
    // Stop leaves the tween empty, so a second Stop in a row ends here.
    if (!_tween)
        return;
    _tween.Kill();
    _tween = {};
    GetObject().SetActive(false);
}

} // namespace Game
