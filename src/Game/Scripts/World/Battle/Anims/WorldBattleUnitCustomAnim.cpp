/*
 * Plays a keyed skeleton animation and keeps its entry, so that the speed can change midway.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitCustomAnim.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitCustomClipAnim)
LOOM_COMPONENT(WorldBattleUnitCustomSpineAnim)

void WorldBattleUnitCustomSpineAnim::Play() {
    _currentEntry = _animator.Of(*this).Play(_animName, _isLoop);
    _currentEntry.SetTimeScale(_currentSpeed);
}

void WorldBattleUnitCustomSpineAnim::SetSpeedAnim(float speed) {
    // Kept as well, since the next Play gets a new entry and must apply the speed again.
    _currentSpeed = speed;
    _currentEntry.SetTimeScale(speed);
}

} // namespace Game
