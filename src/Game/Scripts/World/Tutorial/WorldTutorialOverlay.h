#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"

namespace Game {

class WorldTutorialDragAnim;

/// Dims the world during a tutorial step and takes every press, so that only what is highlighted stands out.
class WorldTutorialOverlay final : public Component {
public:
    /// Hides the overlay and its hand.
    void Init();
    void Show();
    /// Also stops the hand.
    void Hide();

    void PlayDragAnim(Vector2 startPos, Vector2 endPos, bool isLoop);
    bool IsDragAnimPlaying() const;
    void StopDragAnim();

private:
    Ref<WorldTutorialDragAnim> _dragAnim;

    CORE_FIELDS(WorldTutorialOverlay, _dragAnim)
};

} // namespace Game
