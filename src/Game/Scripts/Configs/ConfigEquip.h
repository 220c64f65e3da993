#pragma once

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/Configs/ConfigRes.h"

namespace Game {

class SpineCombinedSkin;

/// What armors and weapons have in common.
struct ConfigEquipBase : AssetBase {
    struct CostDesc {
        Asset<ConfigResType> Res;
        int Count = 0;

        CORE_FIELDS(CostDesc, Res, Count)
    };

    /// How saves name it.
    std::string Id;
    /// The wave from which it can be used.
    int ReqWaveIdx = 0;
    /// Paid for each doll equipped with it.
    std::vector<CostDesc> CostRes;
    Asset<Sprite> LockedIcon;
    Asset<Sprite> UnlockedIcon;
    Asset<Sprite> HintIcon;
    Asset<SpineCombinedSkin> SpineSkin;

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(ConfigEquipBase, Id, ReqWaveIdx, CostRes, LockedIcon, UnlockedIcon, HintIcon, SpineSkin)
    QUOR_MARKS(ConfigEquipBase, Mark("CostRes", TableArrayAttribute()))
};

struct ConfigEquipArmor final : ConfigEquipBase {
    /// Scales the damage that the wearer receives.
    float DefenseMult = 0;

    CORE_DERIVED_FIELDS(ConfigEquipArmor, ConfigEquipBase, DefenseMult)
};

struct ConfigEquipWeapon final : ConfigEquipBase {
    Asset<ConfigBattleAttackBase> Attack;
    /// Whether it hits enemies that are still walking out of their camp.
    bool CanAttackArrivingTargets = false;
    Template<WorldBattleUnit> PrefUnit;

    void AfterRead(const DataNode& node) const;

    CORE_DERIVED_FIELDS(ConfigEquipWeapon, ConfigEquipBase, Attack, CanAttackArrivingTargets, PrefUnit)
    QUOR_MARKS(ConfigEquipWeapon, Mark("Attack", AttackSubAsset()), Mark("Attack", InlineSOAttribute{true}))
};

/// The first of `items` with this id; empty when there is none.
template <class Equip>
Asset<Equip> FindEquip(const std::vector<Asset<Equip>>& items, std::string_view id) {
    for (const Asset<Equip> item : items)
        if (item->Id == id)
            return item;
    return {};
}

} // namespace Game
