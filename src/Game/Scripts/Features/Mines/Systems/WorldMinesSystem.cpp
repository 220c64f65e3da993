/*
 * Brings the mine views in line with the mine components, the current wave and the balance. Init
 * and a location change refresh everything. After that, each signal refreshes only what it can
 * alter: a passed wave the locks and level offers, a purchase one mine, a balance change what can
 * be afforded, and a drag the slots.
 */
#include "Game/Scripts/Features/Mines/Systems/WorldMinesSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void WorldMinesSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    UpdateAll();
}

void WorldMinesSystem::Run() {
    if (!_locChangedEv.IsEmpty())
        UpdateAll();
    if (!_wavePassedEv.IsEmpty())
        UpdateLocksAndLvls();
    // The purchase also raises MsChangedEv, and the check below then compares the balance with the
    // next level's cost.
    for (const MineLvlPurchasedEv& ev : _purchasedEv) {
        UpdateLvl(_mines.Get(ev.Ent));
        UpdateSlots(_mines.Get(ev.Ent), false);
    }
    if (!_msChangedEv.IsEmpty())
        UpdatePurchasesReady();
    if (!_dragStartedEv.IsEmpty())
        UpdateDropTargets(true);
    // Handled after the start, so a drag that starts and ends in one frame leaves no slot
    // highlighted.
    if (!_dragEndedEv.IsEmpty())
        UpdateDropTargets(false);
}

void WorldMinesSystem::UpdateAll() {
    UpdateLocksAndLvls();
    UpdatePurchasesReady();
    UpdateDropTargets(false);
}

void WorldMinesSystem::UpdateLocksAndLvls() {
    for (QuorEnt mineEnt : _minesFilter) {
        const MineComp& mine = _mines.Get(mineEnt);
        // Only a mine that isn't bought can be locked. If its first level needs wave index 5, it
        // is locked at 4 and unlocked at 5; once bought, a later level's wave only holds back the
        // offer.
        if (mine.Lvl == 0 && _battleService->WaveIdx() < mine.NextLvlReqWaveIdx())
            mine.View->SetLocked(mine.NextLvlReqWaveIdx());
        else
            mine.View->SetUnlocked();
        UpdateLvl(mine);
    }
}

void WorldMinesSystem::UpdatePurchasesReady() {
    // A mine at its top level is skipped, because NextLvlCostMs would look up a level that doesn't
    // exist.
    for (QuorEnt mineEnt : _minesFilter)
        if (const MineComp& mine = _mines.Get(mineEnt); !mine.IsMaxLvl())
            mine.View->SetPurchaseReady(mine.NextLvlCostMs() <= _moneyService->Ms());
}

void WorldMinesSystem::UpdateDropTargets(bool isDragging) {
    bool hasEmptySlot = false;
    for (QuorEnt mineEnt : _minesFilter) {
        const MineComp& mine = _mines.Get(mineEnt);
        UpdateSlots(mine, isDragging);
        hasEmptySlot |= mine.FindEmptySlot().has_value();
    }
    // The distributor needs both a drag and a free usable slot in some mine. Mines that aren't
    // bought have no usable slots, so they don't count.
    _world->Loc().Mines().SetDistributorVisible(isDragging && hasEmptySlot);
}

void WorldMinesSystem::UpdateLvl(const MineComp& mine) const {
    const bool isAvailable = mine.IsNextLvlAvailable(_battleService->WaveIdx());
    // The cost is read only when there is a next level to read it from.
    if (isAvailable)
        mine.View->SetPurchaseCostMs(mine.NextLvlCostMs());
    mine.View->SetPurchaseAvailable(isAvailable);
}

void WorldMinesSystem::UpdateSlots(const MineComp& mine, bool isDragging) {
    using ESlotState = WorldLocMine::ESlotState;
    // With 5 slots in the view, 3 usable and a doll at index 1, a drag gives Hl, Busy, Hl,
    // Unavailable, Unavailable, and the count is 1 of 3.
    int busyCount = 0;
    for (int slotIdx = 0; slotIdx < mine.View->SlotsStatesCount(); ++slotIdx) {
        ESlotState state = isDragging ? ESlotState::Hl : ESlotState::Empty;
        // Checked first, so the doll list is read only within the usable slots, however many the
        // view has.
        if (slotIdx >= mine.SlotsCount()) {
            state = ESlotState::Unavailable;
        } else if (At(mine.SlotIdxToAttachedDollEnt, slotIdx)) {
            state = ESlotState::Busy;
            ++busyCount;
        }
        mine.View->SetSlotState(slotIdx, state);
    }
    mine.View->SetSlotsCount(busyCount, mine.SlotsCount());
}

} // namespace Game
