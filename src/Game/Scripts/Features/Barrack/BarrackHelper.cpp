#include "Game/Scripts/Features/Barrack/BarrackHelper.h"

namespace Game {

std::optional<QuorEnt> BarrackHelper::FindFreeSlot(const QuorFilter<BarrackSlotComp>& slotsFilter,
                                                   IQuorCompGet<BarrackSlotComp> slots) {
    // Slots are created in the order of their indexes and never removed one by one, so the filter keeps that order.
    for (QuorEnt slotEnt : slotsFilter)
        if (slots.Get(slotEnt).IsFree())
            return slotEnt;
    return std::nullopt;
}

bool BarrackHelper::HasDollsToSend(const QuorFilter<BarrackSlotComp>& slotsFilter,
                                   IQuorCompGet<BarrackSlotComp> slots) {
    for (QuorEnt slotEnt : slotsFilter)
        if (slots.Get(slotEnt).HasDollToSend())
            return true;
    return false;
}

} // namespace Game
