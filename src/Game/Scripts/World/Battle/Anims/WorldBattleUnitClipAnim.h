#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Animation/ClipPlayer.h"

namespace Game {

/// One clip on a player that several animations may share. Without a player it does nothing.
class WorldBattleUnitClipAnim {
public:
    float Duration() const;
    bool IsPlaying() const { return _animation && _animation->IsPlaying(); }
    void Play();
    /// Has the player take in the objects of this clip; for a unit as it is made, so that its first Play in a fight
    /// adds nothing.
    void Prepare();
    /// Puts the objects back to the clip's first frame.
    void Stop();

private:
    /// Whether there is a player; it then holds this clip.
    bool TryTakePlayer();

    Ref<ClipPlayer> _animation;
    /// When empty, the player's own clip.
    Asset<Clip> _clip;

    CORE_FIELDS(WorldBattleUnitClipAnim, _animation, _clip)
};

} // namespace Game
