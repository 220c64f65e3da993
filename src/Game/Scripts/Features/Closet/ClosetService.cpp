/*
 * Keeps the closet's state in the saved model and reads items, prices and the unlock cost from the
 * current location. The model stores only indices for the picked pair, so the location's lists
 * give them their meaning. The summed cost is cached, and whatever changes the pick must call
 * UpdateCostRes.
 */
#include "Game/Scripts/Features/Closet/ClosetService.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

namespace {

// Handles a single step beyond either end: with 3 items, -1 becomes 2 and 3 becomes 0. A larger
// overshoot also lands on the end item, not on a true remainder.
int Wrap(int idx, int count) {
    return idx < 0 ? count - 1 : idx >= count ? 0 : idx;
}

} // namespace

void ClosetService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) {
    _model = &initData.As<ICtxForServices>().Models().Game->Closet.value();
    _locService = services.GetLazy<LocService>();
    _battleService = services.GetLazy<BattleService>();
    _resService = services.GetLazy<ResService>();
    // Comes last because it needs the model and the location and resource services.
    UpdateCostRes();
}

float ClosetService::UnlockCostMs() const {
    return _locService->Loc().ClosetUnlockCostMs;
}

const std::vector<Asset<ConfigEquipArmor>>& ClosetService::Armors() const {
    return _locService->Loc().EquipArmors;
}

const std::vector<Asset<ConfigEquipWeapon>>& ClosetService::Weapons() const {
    return _locService->Loc().EquipWeapons;
}

Asset<ConfigEquipArmor> ClosetService::GetArmor(std::string_view id) const {
    if (const auto armor = FindEquip(Armors(), id))
        return armor;
    throw Exception("no armor {}", id);
}

Asset<ConfigEquipWeapon> ClosetService::GetWeapon(std::string_view id) const {
    if (const auto weapon = FindEquip(Weapons(), id))
        return weapon;
    throw Exception("no weapon {}", id);
}

bool ClosetService::IsArmorUnlocked() const {
    // Compares with the current wave, so an item opens as soon as its wave is reached, not when
    // that wave is passed.
    return _battleService->WaveIdx() >= Armor()->ReqWaveIdx;
}

bool ClosetService::IsWeaponUnlocked() const {
    return _battleService->WaveIdx() >= Weapon()->ReqWaveIdx;
}

void ClosetService::ChangeArmor(int delta) {
    _model->ArmorIdx = Wrap(ArmorIdx() + delta, Count(Armors()));
    UpdateCostRes();
}

void ClosetService::ChangeWeapon(int delta) {
    _model->WeaponIdx = Wrap(WeaponIdx() + delta, Count(Weapons()));
    UpdateCostRes();
}

int ClosetService::GetCostRes(Asset<ConfigResType> resType) const {
    return At(_resToCostRes, CostIdx(resType));
}

void ClosetService::Reset() {
    *_model = {};
    // The default model also drops the saved doll. The costs are rebuilt from the current
    // location, whose resource types may differ in number and order.
    UpdateCostRes();
}

// Sums both items into one slot per resource type. If the armor costs 3 of the second type and the
// weapon 2 of it, two types give 0 and 5.
void ClosetService::UpdateCostRes() {
    _resToCostRes.assign(_resService->ResTypesOnLoc().size(), 0);
    for (const auto* costs : {&Armor()->CostRes, &Weapon()->CostRes})
        for (const ConfigEquipBase::CostDesc& cost : *costs)
            _resToCostRes[CostIdx(cost.Res)] += cost.Count;
}

// Position of the type in the location's list, which is also its slot in the cost cache. Throws
// for a type the location lacks, so an item priced in one fails here.
int ClosetService::CostIdx(Asset<ConfigResType> resType) const {
    const auto& types = _resService->ResTypesOnLoc();
    for (int i = 0; i < Count(types); ++i)
        if (types[i] == resType)
            return i;
    throw KeyError("{} is no resource of this location", resType->Id);
}

} // namespace Game
