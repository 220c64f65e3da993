/*
 * Dresses the barrack doll, and sets its health bar to the same level and to full each time.
 */
#include "Game/Scripts/World/Dolls/WorldBarrackDoll.h"

#include "Game/Scripts/Configs/ConfigEquip.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBarrackDoll)

void WorldBarrackDoll::SetEquip(int lvl, Asset<ConfigEquipArmor> armor, Asset<ConfigEquipWeapon> weapon) {
    Figure().SetEquip(lvl, *armor, *weapon);
    _healthBar->SetLvl(lvl);
    _healthBar->SetRatio(1);
}

} // namespace Game
