/*
 * Compares each slot's required wave with the battle's current one, silently for a new set of
 * slots and with an event when a passed wave opens one.
 */
#include "Game/Scripts/Features/Barrack/Systems/BarrackUnlockSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"

namespace Game {

void BarrackUnlockSystem::Init(IQuorSystemsInitData&) {
    RecomputeSlots();
}

void BarrackUnlockSystem::Run() {
    // Done first, so slots already reached in a new location raise no unlock event below.
    if (!_locChangedEv.IsEmpty())
        RecomputeSlots();
    if (!_wavePassedEv.IsEmpty())
        UnlockReachedSlots();
}

void BarrackUnlockSystem::RecomputeSlots() {
    for (QuorEnt slotEnt : _barrackSlotsFilter) {
        BarrackSlotComp& slot = _barracksSlots.Get(slotEnt);
        slot.IsUnlocked = IsReached(slot);
    }
}

void BarrackUnlockSystem::UnlockReachedSlots() {
    for (QuorEnt slotEnt : _barrackSlotsFilter) {
        BarrackSlotComp& slot = _barracksSlots.Get(slotEnt);
        if (slot.IsUnlocked || !IsReached(slot))
            continue;
        slot.IsUnlocked = true;
        _unlockedEv.Add().Set(slotEnt);
    }
}

bool BarrackUnlockSystem::IsReached(const BarrackSlotComp& slot) const {
    // A slot that requires wave 3 opens at index 3.
    return _battleService->WaveIdx() >= slot.ReqWaveIdx;
}

} // namespace Game
