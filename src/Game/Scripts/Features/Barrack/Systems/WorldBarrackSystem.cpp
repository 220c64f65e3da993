/*
 * Shows the state of the slots in the world. It redraws the row when slots open and the send
 * control when dolls come or go, and does both at start and on a new location.
 */
#include "Game/Scripts/Features/Barrack/Systems/WorldBarrackSystem.h"

#include "Game/Scripts/Features/Barrack/BarrackHelper.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrack.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void WorldBarrackSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    UpdateSlots();
    UpdateSendReady();
}

void WorldBarrackSystem::Run() {
    // New slots come with no event for those already open, so both parts are redrawn.
    const bool isNewLoc = !_locChangedEv.IsEmpty();
    if (isNewLoc || !_unlockedEv.IsEmpty())
        UpdateSlots();
    if (isNewLoc || !_dollsChangedEv.IsEmpty())
        UpdateSendReady();
}

// The row is shown open up to its last open slot, and only the slot after that tells its wave.
void WorldBarrackSystem::UpdateSlots() {
    // With slots 0 and 2 open, this ends as 2: slots 0 to 2 show as open and slot 3 tells its
    // wave. With none open it stays -1, and slot 0 tells its wave.
    int lastUnlockedIdx = -1;
    for (QuorEnt slotEnt : _slotsFilter)
        if (const BarrackSlotComp& slot = _slots.Get(slotEnt); slot.IsUnlocked)
            lastUnlockedIdx = std::max(lastUnlockedIdx, slot.Idx);

    for (QuorEnt slotEnt : _slotsFilter) {
        const BarrackSlotComp& slot = _slots.Get(slotEnt);
        slot.View->SetUnlocked(slot.Idx <= lastUnlockedIdx);
        if (slot.Idx == lastUnlockedIdx + 1)
            slot.View->ShowReqWave(slot.ReqWaveIdx);
        else
            slot.View->HideReqWave();
    }
}

void WorldBarrackSystem::UpdateSendReady() {
    _world->Loc().Barrack().SetSendUnitsReady(BarrackHelper::HasDollsToSend(_slotsFilter, _slots));
}

} // namespace Game
