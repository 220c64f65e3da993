/*
 * Builds an entity for each mine in the location's config, from the saved snapshot or from
 * defaults, and turns the entities back into a snapshot on saving. Creation happens in Init and
 * again when LocChangedEv arrives. The mine's index picks its config, its view and its snapshot
 * entry alike, so all three must keep the same order.
 */
#include "Game/Scripts/Features/Mines/Systems/MinesSetupSystem.h"

#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Mines/MinesService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void MinesSetupSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _world = ctx.World();
    // This system refreshes the snapshot only on this event, so between saves the components are
    // ahead of it.
    ctx.EvSaveEcsToModel().Subscribe(*this, [this] { OnSave(); });
    CreateMines();
}

void MinesSetupSystem::Run() {
    if (!_locChangedEv.IsEmpty())
        CreateMines();
}

void MinesSetupSystem::CreateMines() {
    // Without a snapshot, each mine starts from a default MineDesc. With one, it needs an entry
    // for each mine in the config.
    const std::optional<MinesEcsDto>& saved = _minesService->EcsDto();
    for (int idx = 0; idx < Count(_locService->Loc().Mines); ++idx)
        CreateMine(idx, saved ? At(saved->All, idx) : MinesEcsDto::MineDesc());
}

void MinesSetupSystem::CreateMine(int idx, const MinesEcsDto::MineDesc& saved) {
    const QuorEnt mineEnt = _ecs->CreateEnt();
    MineComp& mine = _mines.Add(mineEnt);
    mine.Idx = idx;
    mine.Config = At(_locService->Loc().Mines, idx);
    // The first mine comes bought, or there would be no way to earn.
    mine.Lvl = idx == 0 ? std::max(saved.Lvl, 1) : saved.Lvl;
    // Sized for the top level at once, so a purchase only has to raise Lvl. With 2 slots now and 5
    // at the top level, there are 5 entries, of which the first 2 are usable.
    mine.SlotIdxToAttachedDollEnt.resize(mine.SlotsCountMax());
    mine.View = At(_world->Loc().Mines().All(), idx);
    mine.View->SetEnt(mineEnt);

    // An empty entry in the saved list is a free slot and gets no doll.
    for (int slotIdx = 0; slotIdx < Count(saved.SlotIdxToDollLvl); ++slotIdx)
        if (const std::optional<int> lvl = At(saved.SlotIdxToDollLvl, slotIdx))
            At(mine.SlotIdxToAttachedDollEnt, slotIdx) = DollsHelper::Create(_ecs, _dolls, *lvl, mineEnt, slotIdx);
}

void MinesSetupSystem::OnSave() {
    MinesEcsDto dto;
    dto.All.resize(_locService->Loc().Mines.size());
    for (QuorEnt mineEnt : _minesFilter) {
        const MineComp& mine = _mines.Get(mineEnt);
        // Placed by Idx, so the order in which the filter yields the mines doesn't matter.
        MinesEcsDto::MineDesc& desc = At(dto.All, mine.Idx);
        desc.Lvl = mine.Lvl;
        desc.SlotIdxToDollLvl.resize(mine.SlotsCount());
        for (int slotIdx = 0; slotIdx < mine.SlotsCount(); ++slotIdx)
            if (const std::optional<QuorEnt> dollEnt = At(mine.SlotIdxToAttachedDollEnt, slotIdx))
                At(desc.SlotIdxToDollLvl, slotIdx) = _dolls.Get(dollEnt).Lvl;
        // A doll that is being dragged from this mine is saved in the slot it came from, so saving
        // in the middle of a drag doesn't lose it.
        if (const DollComp* dragged = DollsHelper::FindDraggedFrom(mineEnt, _draggedDollsFilter, _dolls))
            At(desc.SlotIdxToDollLvl, dragged->AttachTargetSlotIdx) = dragged->Lvl;
    }
    _minesService->SetEcsDto(std::move(dto));
}

} // namespace Game
