/*
 * Switches the overlay's object on and off and passes gestures on to the hand's animation.
 */
#include "Game/Scripts/World/Tutorial/WorldTutorialOverlay.h"

#include "Game/Scripts/World/Tutorial/WorldTutorialDragAnim.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldTutorialOverlay)

void WorldTutorialOverlay::Init() {
    GetObject().SetActive(false);
    // The hand's own Stop would not hide it here, as it returns early when no gesture has been
    // played.
    _dragAnim->GetObject().SetActive(false);
}

void WorldTutorialOverlay::Show() {
    GetObject().SetActive(true);
}

void WorldTutorialOverlay::Hide() {
    // Otherwise the hand's object would still be switched on at the next Show.
    StopDragAnim();
    GetObject().SetActive(false);
}

void WorldTutorialOverlay::PlayDragAnim(Vector2 startPos, Vector2 endPos, bool isLoop) {
    _dragAnim->Play(startPos, endPos, isLoop);
}

bool WorldTutorialOverlay::IsDragAnimPlaying() const {
    return _dragAnim->IsPlaying();
}

void WorldTutorialOverlay::StopDragAnim() {
    _dragAnim->Stop();
}

} // namespace Game
