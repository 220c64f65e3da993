#pragma once

#include "Game/Scripts/Configs/ConfigEquip.h"
#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class LocService;
class ResService;

/// Whether the closet is bought, which armor and weapon are picked, and what the pair costs.
class ClosetService final : public QuorServiceBase {
public:
    bool IsUnlocked() const { return _model->IsUnlocked; }
    void SetUnlocked() { _model->IsUnlocked = true; }
    float UnlockCostMs() const;

    const std::vector<Asset<ConfigEquipArmor>>& Armors() const;
    const std::vector<Asset<ConfigEquipWeapon>>& Weapons() const;
    /// The item of the current location with this id; throws when there is none.
    Asset<ConfigEquipArmor> GetArmor(std::string_view id) const;
    Asset<ConfigEquipWeapon> GetWeapon(std::string_view id) const;

    int ArmorIdx() const { return _model->ArmorIdx; }
    int WeaponIdx() const { return _model->WeaponIdx; }
    Asset<ConfigEquipArmor> Armor() const { return At(Armors(), ArmorIdx()); }
    Asset<ConfigEquipWeapon> Weapon() const { return At(Weapons(), WeaponIdx()); }
    /// Whether the battle has reached the wave that opens the picked item.
    bool IsArmorUnlocked() const;
    bool IsWeaponUnlocked() const;
    /// Picks another item, wrapping round at either end.
    void ChangeArmor(int delta);
    void ChangeWeapon(int delta);

    /// What the picked pair costs in one of the location's resources.
    int GetCostRes(Asset<ConfigResType> resType) const;

    const std::optional<ClosetEcsDto>& EcsDto() const { return _model->EcsDto; }
    void SetEcsDto(ClosetEcsDto dto) { _model->EcsDto = std::move(dto); }
    /// Locks and empties the closet and picks the first items, for a new location.
    void Reset();

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;
    void UpdateCostRes();
    int CostIdx(Asset<ConfigResType> resType) const;

    ModelCloset* _model = nullptr;
    QuorServiceLazy<LocService> _locService;
    QuorServiceLazy<ResService> _resService;
    QuorServiceLazy<BattleService> _battleService;
    /// In the order of the location's resource types.
    std::vector<int> _resToCostRes;

    QUOR_SERVICE(ClosetService)
};

} // namespace Game
