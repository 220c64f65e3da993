#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "quorframework/Quor.h"

namespace Game {

/// What other systems ask about the barrack's slots.
namespace BarrackHelper {

/// The first slot that is unlocked and empty.
std::optional<QuorEnt> FindFreeSlot(const QuorFilter<BarrackSlotComp>& slotsFilter,
                                    IQuorCompGet<BarrackSlotComp> slots);

/// Whether some unlocked slot holds a doll.
bool HasDollsToSend(const QuorFilter<BarrackSlotComp>& slotsFilter, IQuorCompGet<BarrackSlotComp> slots);

} // namespace BarrackHelper

} // namespace Game
