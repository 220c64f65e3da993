#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Assets/Asset.h"
#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace Game {

class WorldLocBarrackSlot;
struct ConfigEquipArmor;
struct ConfigEquipWeapon;

struct BarrackSlotComp : IQuorEntryComp {
    int Idx = 0;
    bool IsUnlocked = false;
    int ReqWaveIdx = 0;
    std::optional<QuorEnt> DollEnt;
    Ref<WorldLocBarrackSlot> View;

    bool IsFree() const { return IsUnlocked && !DollEnt; }
    bool HasDollToSend() const { return IsUnlocked && DollEnt; }
};

/// On an equipped doll that waits in a slot.
struct BarrackDollComp : IQuorEntryComp {
    Asset<ConfigEquipArmor> Armor;
    Asset<ConfigEquipWeapon> Weapon;
};

/// Puts a doll into the first free slot. The writer makes sure that there is one.
struct BarrackAddDollCmd : IQuorEntrySignal {
    QuorEnt DollEnt;
    Asset<ConfigEquipArmor> Armor;
    Asset<ConfigEquipWeapon> Weapon;

    void Set(QuorEnt dollEnt, Asset<ConfigEquipArmor> armor, Asset<ConfigEquipWeapon> weapon) {
        *this = {{}, dollEnt, armor, weapon};
    }
};

struct BarrackSendAllUnitsCmd : IQuorEntrySignal {};

struct BarrackSendUnitCmd : IQuorEntrySignal {
    QuorEnt DollEnt;

    void Set(QuorEnt dollEnt) { DollEnt = dollEnt; }
};

/// Written once for each doll added and each doll sent.
struct BarrackDollsChangedEv : IQuorEntrySignal {};

struct BarrackSlotUnlockedEv : IQuorEntrySignal {
    QuorEnt SlotEnt;

    void Set(QuorEnt slotEnt) { SlotEnt = slotEnt; }
};

} // namespace Game
