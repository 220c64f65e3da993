/*
 * Starts a death: the optional puff and the hiding of the shadow come first, then the variant's
 * own fall.
 */
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitDeathAnim.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitDeathSpineAnim)
LOOM_COMPONENT(WorldBattleUnitDeathClipAnim)

void WorldBattleUnitDeathAnim::Play() {
    if (_puffPs)
        _puffPs->Play();
    if (_shadowGO)
        _shadowGO->SetActive(false);
    PlayFall();
}

} // namespace Game
