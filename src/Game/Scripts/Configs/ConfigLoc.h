#pragma once

#include "Game/Scripts/Configs/ConfigEquip.h"
#include "Game/Scripts/Configs/ConfigMine.h"

#include <cmath>

namespace Game {

class WorldLoc;

/// What the dolls of a location can do, level by level.
class ConfigLocDoll : public AssetBase {
public:
    struct LvlDesc {
        float MinerEarnInterval = 0;
        int MinerEarnResCount = 0;
        int MinerEarnMsAmount = 0;
        float MinerAnimTimeScale = 0;
        /// The weapon's attack multiplies it.
        float BattleAttackDamageBase = 0;
        float BattleHealth = 0;
        float BattleDeathRewardMs = 0;

        CORE_FIELDS(LvlDesc, MinerEarnInterval, MinerEarnResCount, MinerEarnMsAmount, MinerAnimTimeScale,
                    BattleAttackDamageBase, BattleHealth, BattleDeathRewardMs)
    };

    /// A level beyond the table is treated as its last.
    const LvlDesc& GetLvlDesc(int lvl) const { return AtOrLast(_lvls, lvl); }
    /// Dolls of this level don't merge.
    int MaxLvl() const { return Count(_lvls) - 1; }

    void AfterRead(const DataNode& node) const;

private:
    std::vector<LvlDesc> _lvls;

    CORE_FIELDS(ConfigLocDoll, _lvls)
    QUOR_MARKS(ConfigLocDoll, Mark("_lvls", ArrayWithoutZeroAttribute()))
};

class ConfigLocDorm : public AssetBase {
public:
    static constexpr FormerName FormerNames[] = {
        {"_purchaseCostMsPerAliveDollsCount", "_purchaseCostMsPerAliveDollsPower"}};

    int DollsCountMax = 0;

    /// The price of one doll: from the table, and beyond it growing by a constant factor.
    float GetPurchaseCostMs(int aliveDollsPower) const {
        const int last = Count(_purchaseCostMsPerAliveDollsPower) - 1;
        const float tabled = AtOrLast(_purchaseCostMsPerAliveDollsPower, aliveDollsPower);
        return aliveDollsPower <= last
                   ? tabled
                   : tabled * std::pow(_purchaseCostMsExtraMult, static_cast<float>(aliveDollsPower - last));
    }

    void AfterRead(const DataNode& node) const;

private:
    std::vector<float> _purchaseCostMsPerAliveDollsPower;
    float _purchaseCostMsExtraMult = 0;

    CORE_FIELDS(ConfigLocDorm, DollsCountMax, _purchaseCostMsPerAliveDollsPower, _purchaseCostMsExtraMult)
};

struct ConfigLoc : AssetBase {
    struct StartResDesc {
        Asset<ConfigResType> Type;
        int Count = 0;

        CORE_FIELDS(StartResDesc, Type, Count)
    };

    struct WaveDesc {
        float RewardMs = 0;
        /// In the order they leave the camp.
        std::vector<Asset<ConfigLocEnemyUnit>> Enemies;

        CORE_FIELDS(WaveDesc, RewardMs, Enemies)
    };

    int StartMs = 0;
    std::vector<StartResDesc> StartRes;
    /// In the order that the top panel and the closet show them.
    std::vector<Asset<ConfigResType>> ResTypes;
    Asset<ConfigLocDoll> Doll;
    Asset<ConfigLocDorm> Dorm;
    /// In the order of the template's mine views.
    std::vector<Asset<ConfigMine>> Mines;
    float ClosetUnlockCostMs = 0;
    std::vector<Asset<ConfigEquipArmor>> EquipArmors;
    std::vector<Asset<ConfigEquipWeapon>> EquipWeapons;
    std::vector<int> BarrackSlotToReqWaveIdx;
    float EnemyCampHealth = 0;
    std::vector<WaveDesc> Waves;
    Template<WorldLoc> Pref;

    int LastWaveIdx() const { return Count(Waves) - 1; }

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ConfigLoc, StartMs, StartRes, ResTypes, Doll, Dorm, Mines, ClosetUnlockCostMs, EquipArmors,
                EquipWeapons, BarrackSlotToReqWaveIdx, EnemyCampHealth, Waves, Pref)
    QUOR_MARKS(ConfigLoc, Mark("StartRes", TableArrayAttribute()), Mark("Waves", ArrayWithoutZeroAttribute()))
};

struct ConfigLocs : AssetBase {
    /// In play order.
    std::vector<Asset<ConfigLoc>> All;

    int LastIdx() const { return Count(All) - 1; }

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ConfigLocs, All)
    QUOR_MARKS(ConfigLocs, Mark("All", ArrayWithoutZeroAttribute()))
};

} // namespace Game
