#pragma once

#include "engine/Animation/ClipPlayer.h"

namespace Game::AnimationExtensions {

/// Stops the player with its objects posed at a share of its clip, from 0 to 1.
inline void SetToProgress(Loom::ClipPlayer& anim, float progress) {
    anim.Play();
    anim.SetProgress(progress);
    anim.Sample();
    anim.Stop();
}

inline void SetToFirstFrame(Loom::ClipPlayer& anim) {
    SetToProgress(anim, 0);
}

inline void SetToLastFrame(Loom::ClipPlayer& anim) {
    SetToProgress(anim, 1);
}

} // namespace Game::AnimationExtensions
