/*
 * Tries the open pairs of armor and weapon and ranks them by how soon the mines can pay, then by
 * strength.
 */
#include "playthrough/Outfit.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/Configs/ConfigEquip.h"

namespace Game::Playthrough {
namespace {

/// A wait for resources that doesn't count against a pair.
constexpr float ShortWaitSeconds = 6;
/// How much stronger a weapon of the other kind must be to be taken instead.
constexpr float WantedKindBonus = 2;

// Armor and weapon draw on the same stock, so their costs are added: 30 and 20 of one resource ask
// for 50. Different resources are waited for side by side, so the longest wait counts.
float SecondsToPay(const Sight& sight, const ConfigEquipArmor& armor, const ConfigEquipWeapon& weapon) {
    float seconds = 0;
    for (const Asset<ConfigResType> res : sight.Loc().ResTypes) {
        int count = 0;
        for (const auto* costs : {&armor.CostRes, &weapon.CostRes})
            for (const ConfigEquipBase::CostDesc& cost : *costs)
                count += cost.Res == res ? cost.Count : 0;
        seconds = std::max(seconds, sight.SecondsToHave(res, count));
    }
    return seconds;
}

float Strength(const ConfigEquipArmor& armor, const ConfigEquipWeapon& weapon, bool isRangedWanted) {
    const ConfigBattleAttackBase& attack = *weapon.Attack;
    const bool isRanged = dynamic_cast<const ConfigBattleAttackShotTargeted*>(&attack);
    // Damage 10 every 2 seconds with a DefenseMult of 0.5 gives 10, or 20 for the wanted kind.
    return attack.Damage / attack.Interval / armor.DefenseMult * (isRanged == isRangedWanted ? WantedKindBonus : 1);
}

} // namespace

Outfit ChooseOutfit(const Sight& sight, bool isRangedWanted) {
    const ConfigLoc& loc = sight.Loc();
    Outfit best;
    std::pair bestRank(-std::numeric_limits<float>::infinity(), 0.f);
    for (int armorIdx = 0; armorIdx < Count(loc.EquipArmors); ++armorIdx)
        for (int weaponIdx = 0; weaponIdx < Count(loc.EquipWeapons); ++weaponIdx) {
            const ConfigEquipArmor& armor = *At(loc.EquipArmors, armorIdx);
            const ConfigEquipWeapon& weapon = *At(loc.EquipWeapons, weaponIdx);
            if (std::max(armor.ReqWaveIdx, weapon.ReqWaveIdx) > sight.WaveIdx())
                continue;
            // The wait is compared first, negated so that shorter is better. Waits of 2 and 5
            // seconds both count as 6, so strength decides between them; a wait of 9 loses to
            // either.
            const std::pair rank(-std::max(SecondsToPay(sight, armor, weapon), ShortWaitSeconds),
                                 Strength(armor, weapon, isRangedWanted));
            // A tie keeps the earlier pair. With no pair open, the first of each picker stays.
            if (rank > bestRank) {
                bestRank = rank;
                best = {armorIdx, weaponIdx};
            }
        }
    return best;
}

} // namespace Game::Playthrough
