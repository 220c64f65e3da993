/*
 * Passes play and stop straight to the particle emitter, which must be set, as neither checks it.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitHealthRegenAnim.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitHealthRegenAnim)

void WorldBattleUnitHealthRegenAnim::Play() {
    _ps->Play();
}

void WorldBattleUnitHealthRegenAnim::Stop() {
    _ps->Stop();
}

} // namespace Game
