#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Ecs/QuorEnt.h"

#include <vector>

namespace Game {

struct DormComp : IQuorEntryComp {
    /// In the order they arrived.
    std::vector<QuorEnt> AttachedDollsEnts;
    int AttachedDollsMaxCount = 0;
};

/// On a doll that the dorm has taken in and given its view.
struct DormDollComp : IQuorEntryComp {};

struct DormPurchaseDollCmd : IQuorEntrySignal {
    /// Buy as many as money and room allow, instead of one.
    bool IsMax = false;

    void Set(bool isMax) { IsMax = isMax; }
};

struct DormAutoMergeCmd : IQuorEntrySignal {};

/// A doll joined or left the dorm.
struct DormDollsValidateCmd : IQuorEntrySignal {};

struct DormDollPurchasedEv : IQuorEntrySignal {
    int Count = 0;
    /// For all of them.
    float CostMs = 0;

    void Set(int count, float costMs) { *this = {{}, count, costMs}; }
};

/// The auto-merge button merged at least one pair.
struct DormAutoMergeDoneEv : IQuorEntrySignal {};

struct DormDollsChangedEv : IQuorEntrySignal {};

} // namespace Game
