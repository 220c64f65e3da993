/*
 * Plays one clip on a player that may be shared, falling back to the player's own clip when none
 * is set.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitClipAnim.h"

namespace Game {

float WorldBattleUnitClipAnim::Duration() const {
    return (_clip ? _clip : _animation->GetClip())->Duration;
}

void WorldBattleUnitClipAnim::Play() {
    if (TryTakePlayer())
        _animation->Play();
}

void WorldBattleUnitClipAnim::Prepare() {
    if (_animation)
        _animation->Prepare(_clip ? _clip : _animation->GetClip());
}

void WorldBattleUnitClipAnim::Stop() {
    if (!TryTakePlayer())
        return;
    _animation->SetProgress(0);
    _animation->Sample();
    _animation->Stop();
}

bool WorldBattleUnitClipAnim::TryTakePlayer() {
    // Another animation may have left its clip on the shared player, so this one is put back
    // before each use.
    if (_animation && _clip)
        _animation->SetClip(_clip);
    return static_cast<bool>(_animation);
}

} // namespace Game
