/*
 * Builds the slots at start and on each new location, ties them to their views and asks for the
 * saved dolls to be put back. On the save event it gathers level and equipment ids from the slots
 * into a new snapshot.
 */
#include "Game/Scripts/Features/Barrack/Systems/BarrackSetupSystem.h"

#include "Game/Scripts/Features/Barrack/BarrackService.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrack.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void BarrackSetupSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _world = ctx.World();
    ctx.EvSaveEcsToModel().Subscribe(*this, [this] { OnSave(); });
    CreateSlots();
}

void BarrackSetupSystem::Run() {
    if (!_locChangedEv.IsEmpty())
        CreateSlots();
}

void BarrackSetupSystem::CreateSlots() {
    for (int idx = 0; idx < _barrackService->SlotsCount(); ++idx) {
        const QuorEnt slotEnt = _ecs->CreateEnt();
        BarrackSlotComp& slot = _barrackSlots.Add(slotEnt);
        // IsUnlocked stays false here; BarrackUnlockSystem sets it.
        slot.Idx = idx;
        slot.ReqWaveIdx = _barrackService->GetReqWaveIdx(idx);
        slot.View = _world->Loc().Barrack().GetSlot(idx);
        slot.View->SetEnt(slotEnt);
        RestoreDoll(idx);
    }
}

// The doll takes the first free slot, which need not be the one it was saved in.
void BarrackSetupSystem::RestoreDoll(int slotIdx) {
    const std::optional<BarrackEcsDto>& saved = _barrackService->EcsDto();
    // There is no snapshot after BarrackService::Reset, and the slots then start empty.
    if (!saved)
        return;
    if (const auto& desc = At(saved->SlotIdxToDoll, slotIdx)) {
        const QuorEnt dollEnt = DollsHelper::Create(_ecs, _dolls, desc->Lvl, {});
        // A command and not a direct write, because the new slot is still locked and AddDoll also
        // sets the view. It must be handled after the slots are unlocked.
        _addDollCmd.Add().Set(dollEnt, _closetService->GetArmor(desc->ArmorId),
                              _closetService->GetWeapon(desc->WeaponId));
    }
}

void BarrackSetupSystem::OnSave() {
    BarrackEcsDto dto;
    // One entry for each slot, so that RestoreDoll can index it by slot; an empty slot leaves its
    // entry empty.
    dto.SlotIdxToDoll.resize(_barrackService->SlotsCount());
    for (QuorEnt slotEnt : _barrackSlotsFilter) {
        const BarrackSlotComp& slot = _barrackSlots.Get(slotEnt);
        if (!slot.DollEnt)
            continue;
        // Present on each doll in a slot, since AddDoll sets both.
        const BarrackDollComp& equip = _barrackDolls.Get(slot.DollEnt);
        At(dto.SlotIdxToDoll, slot.Idx) = {_dolls.Get(slot.DollEnt).Lvl, equip.Armor->Id, equip.Weapon->Id};
    }
    _barrackService->SetEcsDto(std::move(dto));
}

} // namespace Game
