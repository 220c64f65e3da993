#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Assets/Asset.h"
#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace Game {

struct ConfigEquipBase;

struct ClosetComp : IQuorEntryComp {
    std::optional<QuorEnt> AttachedDollEnt;
};

/// On the doll that the closet has taken in and given its view.
struct ClosetDollComp : IQuorEntryComp {};

struct ClosetUnlockCmd : IQuorEntrySignal {};

struct ClosetArmorChangeCmd : IQuorEntrySignal {
    /// -1 for the previous armor, +1 for the next.
    int Delta = 0;

    void Set(int delta) { Delta = delta; }
};

struct ClosetWeaponChangeCmd : IQuorEntrySignal {
    /// -1 for the previous weapon, +1 for the next.
    int Delta = 0;

    void Set(int delta) { Delta = delta; }
};

/// A doll joined or left the closet.
struct ClosetDollsValidateCmd : IQuorEntrySignal {};

struct ClosetUnlockedEv : IQuorEntrySignal {};

struct ClosetArmorChangedEv : IQuorEntrySignal {};

struct ClosetWeaponChangedEv : IQuorEntrySignal {};

/// A passed wave made this armor or weapon available.
struct ClosetEquipUnlockedEv : IQuorEntrySignal {
    Asset<ConfigEquipBase> Equip;

    void Set(Asset<ConfigEquipBase> equip) { Equip = equip; }
};

struct ClosetDollsChangedEv : IQuorEntrySignal {};

} // namespace Game
