/*
 * Passes change commands on to ClosetService and reports each new pick, which makes
 * WorldClosetSystem redraw the pair. Several commands of one kind in a run still count as one.
 */
#include "Game/Scripts/Features/Closet/Systems/ClosetEquipChangeSystem.h"

#include "Game/Scripts/Features/Closet/ClosetService.h"

namespace Game {

void ClosetEquipChangeSystem::Run() {
    if (!_armorChangeCmd.IsEmpty()) {
        _closetService->ChangeArmor(_armorChangeCmd.GetAny().Delta);
        _armorChangedEv.Add();
    }
    if (!_weaponChangeCmd.IsEmpty()) {
        _closetService->ChangeWeapon(_weaponChangeCmd.GetAny().Delta);
        _weaponChangedEv.Add();
    }
}

} // namespace Game
