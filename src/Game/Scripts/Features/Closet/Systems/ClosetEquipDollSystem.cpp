/*
 * Tries at a fixed interval to pay for the picked pair and send the closet's doll to the barrack.
 * Polling spares it from listening to every change of resources, slots, waves or picks that could
 * make this possible.
 */
#include "Game/Scripts/Features/Closet/Systems/ClosetEquipDollSystem.h"

#include "Game/Scripts/Features/Barrack/BarrackHelper.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Engine.h"

#include <algorithm>

namespace Game {

void ClosetEquipDollSystem::Init(IQuorSystemsInitData& initData) {
    const auto& ctx = initData.As<ICtxForSystems>();
    _world = ctx.World();
    _time = &ctx.GetEngine().Time();
    _nextTime = _time->Now() + Interval;
}

void ClosetEquipDollSystem::Run() {
    if (_nextTime > _time->Now())
        return;
    // Counted from now, so a long frame leads to one late attempt, not several in a row.
    _nextTime = _time->Now() + Interval;
    if (_closetDollsFilter.IsEmpty() || !CanEquip())
        return;

    // Safe to charge only after CanEquip, which has checked every resource, so no partial payment
    // happens.
    Pay();
    const QuorEnt dollEnt = _closetDollsFilter.GetAny();
    // Both the link and the marker must go; with the marker left, the next attempt would pay for
    // the same doll again.
    _closets.Get(_closetsFilter.GetAny()).AttachedDollEnt.reset();
    _closetDolls.Remove(dollEnt);
    _barrackAddDollCmd.Add().Set(dollEnt, _closetService->Armor(), _closetService->Weapon());
    _world->Loc().Closet().PlayEquipEffect();
}

// Having exactly the price is enough: 3 owned covers a cost of 3. A single resource that falls
// short blocks the whole purchase.
bool ClosetEquipDollSystem::CanEquip() const {
    const auto isAffordable = [this](Asset<ConfigResType> type) {
        return _resService->GetCount(type) >= _closetService->GetCostRes(type);
    };
    return _closetService->IsArmorUnlocked() && _closetService->IsWeaponUnlocked() &&
           BarrackHelper::FindFreeSlot(_barrackSlotsFilter, _barrackSlots) &&
           std::ranges::all_of(_resService->ResTypesOnLoc(), isAffordable);
}

// Resources the pair does not use are skipped, so they cause no change.
void ClosetEquipDollSystem::Pay() {
    for (const Asset<ConfigResType> type : _resService->ResTypesOnLoc())
        if (const int cost = _closetService->GetCostRes(type); cost > 0)
            _resService->Change(type, -cost, ESource::Closet, _resChangedEv);
}

} // namespace Game
