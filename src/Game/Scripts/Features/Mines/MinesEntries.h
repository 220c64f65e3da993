#pragma once

#include "Game/Scripts/Common.h"
#include "Game/Scripts/Configs/ConfigMine.h"
#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Ecs/QuorEnt.h"

namespace Game {

class WorldLocMine;

struct MineComp : IQuorEntryComp {
    /// Among the mines of the location.
    int Idx = 0;
    Asset<ConfigMine> Config;
    /// 0 while the mine is not bought.
    int Lvl = 0;
    /// SlotsCountMax long; only the first SlotsCount are usable.
    std::vector<std::optional<QuorEnt>> SlotIdxToAttachedDollEnt;
    Ref<WorldLocMine> View;

    int SlotsCount() const { return Lvl == 0 ? 0 : At(Config->Lvls, Lvl).SlotsCount; }
    int SlotsCountMax() const { return At(Config->Lvls, Config->MaxLvl()).SlotsCount; }
    bool IsMaxLvl() const { return Lvl == Config->MaxLvl(); }
    float NextLvlCostMs() const { return At(Config->Lvls, Lvl + 1).CostMs; }
    int NextLvlReqWaveIdx() const { return At(Config->Lvls, Lvl + 1).ReqWaveIdx; }
    /// Whether there is a next level and this wave has opened it.
    bool IsNextLvlAvailable(int waveIdx) const { return !IsMaxLvl() && waveIdx >= NextLvlReqWaveIdx(); }

    /// The first usable slot without a doll.
    std::optional<int> FindEmptySlot() const {
        for (int slotIdx = 0; slotIdx < SlotsCount(); ++slotIdx)
            if (!At(SlotIdxToAttachedDollEnt, slotIdx))
                return slotIdx;
        return {};
    }
};

/// On a doll at work in a mine slot.
struct MineDollComp : IQuorEntryComp {
    float EarnInterval = 0;
    int EarnResCount = 0;
    float EarnMsAmount = 0;
    float SecsBeforeEarn = 0;
};

struct MineLvlPurchaseCmd : IQuorEntrySignal {
    QuorEnt Ent;

    void Set(QuorEnt ent) { Ent = ent; }
};

/// A doll joined or left a mine slot.
struct MineDollsValidateCmd : IQuorEntrySignal {};

struct MineLvlPurchasedEv : IQuorEntrySignal {
    QuorEnt Ent;
    Asset<ConfigMine> Config;
    float CostMs = 0;

    void Set(QuorEnt ent, Asset<ConfigMine> config, float costMs) { *this = {{}, ent, config, costMs}; }
};

struct MinesDollsChangedEv : IQuorEntrySignal {};

} // namespace Game
