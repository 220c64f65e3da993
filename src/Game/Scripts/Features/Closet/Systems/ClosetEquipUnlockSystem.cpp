/*
 * Compares each item's required wave with the current one after a wave has passed.
 */
#include "Game/Scripts/Features/Closet/Systems/ClosetEquipUnlockSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"

namespace Game {

void ClosetEquipUnlockSystem::Run() {
    if (_battleWavePassedEv.IsEmpty())
        return;
    // Tests for equality, so items opened by earlier waves are not announced again.
    // BattleWaveSystem moves the index on right after adding the event, so WaveIdx is already the
    // new wave.
    const auto announce = [this](const auto& equips) {
        for (const Asset<ConfigEquipBase> equip : equips)
            if (equip->ReqWaveIdx == _battleService->WaveIdx())
                _closetEquipUnlockedEv.Add().Set(equip);
    };
    announce(_closetService->Armors());
    announce(_closetService->Weapons());
}

} // namespace Game
