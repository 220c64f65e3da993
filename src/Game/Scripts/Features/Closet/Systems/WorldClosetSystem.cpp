/*
 * Mirrors the closet's state in its world view. A location change redraws everything; otherwise
 * signals pick the parts to refresh. A locked closet reacts only to money, an unlocked one to
 * picks, resources, barrack slots and drags.
 */
#include "Game/Scripts/Features/Closet/Systems/WorldClosetSystem.h"

#include "Game/Scripts/Features/Barrack/BarrackHelper.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void WorldClosetSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    UpdateAll();
}

void WorldClosetSystem::Run() {
    if (!_locChangedEv.IsEmpty())
        UpdateAll();

    // Asks the service, not the event, so a closet loaded as bought takes this branch too.
    if (_closetService->IsUnlocked())
        RunUnlocked();
    else if (!_msChangedEv.IsEmpty())
        UpdateUnlockReady();
}

void WorldClosetSystem::RunUnlocked() {
    if (!_unlockedEv.IsEmpty())
        ShowUnlocked();
    // A newly opened item may be the one on show, so its locked state has to be redrawn even
    // though the pick is the same.
    if (!_armorChangedEv.IsEmpty() || !_weaponChangedEv.IsEmpty() || !_equipUnlockedEv.IsEmpty())
        UpdatePickedPair();
    for (const ResChangedEv& ev : _resChangedEv)
        UpdateResEnough(ev.Type);
    // The gates tell whether the barrack has room, which changes with a new slot or with its
    // dolls.
    if (!_barrackSlotUnlockedEv.IsEmpty() || !_barrackDollsChangedEv.IsEmpty())
        View().SetGatesOpen(HasFreeSlot());

    // The arrow invites a drop only when the closet is empty and its doll could later move on to a
    // free slot.
    if (!_dragStartedEv.IsEmpty())
        View().SetDragArrowVisible(!_closets.Get(_closetsFilter.GetAny()).AttachedDollEnt && HasFreeSlot());
    // Comes after the start check, so a drag that starts and ends in one run leaves the arrow
    // hidden.
    if (!_dragEndedEv.IsEmpty())
        View().SetDragArrowVisible(false);
}

void WorldClosetSystem::UpdateAll() {
    View().SetCostResTypes(_resService->ResTypesOnLoc());
    if (_closetService->IsUnlocked()) {
        ShowUnlocked();
    } else {
        View().SetLocked();
        View().SetUnlockCost(_closetService->UnlockCostMs());
        UpdateUnlockReady();
    }
    // A drag may have been under way before the redraw, so the arrow is reset in either state.
    View().SetDragArrowVisible(false);
}

void WorldClosetSystem::ShowUnlocked() {
    View().SetUnlocked();
    View().SetGatesOpen(HasFreeSlot());
    UpdatePickedPair();
}

void WorldClosetSystem::UpdateUnlockReady() {
    // The same limit as in ClosetUnlockSystem, so the view shows ready exactly when a purchase
    // would succeed.
    View().SetUnlockReady(_closetService->UnlockCostMs() <= _moneyService->Ms());
}

void WorldClosetSystem::UpdatePickedPair() {
    const ClosetService& closet = *_closetService;
    View().SetArmor(closet.Armor(), closet.IsArmorUnlocked(), closet.Armor()->ReqWaveIdx);
    View().SetWeapon(closet.Weapon(), closet.IsWeaponUnlocked(), closet.Weapon()->ReqWaveIdx);
    // Goes through all types, not just those in the price, so that costs of the previous pair are
    // overwritten with 0.
    for (const Asset<ConfigResType> type : _resService->ResTypesOnLoc()) {
        View().SetCostRes(type, closet.GetCostRes(type));
        UpdateResEnough(type);
    }
}

void WorldClosetSystem::UpdateResEnough(Asset<ConfigResType> type) {
    // Owning 4 against a cost of 4 is enough, matching the test in ClosetEquipDollSystem.
    View().SetResEnough(type, _resService->GetCount(type) >= _closetService->GetCostRes(type));
}

bool WorldClosetSystem::HasFreeSlot() const {
    return BarrackHelper::FindFreeSlot(_barrackSlotsFilter, _barrackSlots).has_value();
}

WorldLocCloset& WorldClosetSystem::View() const {
    return _world->Loc().Closet();
}

} // namespace Game
