/*
 * Carries a change of the balance: Delta is the amount added, negative when money is spent.
 */
#pragma once

#include "Game/Scripts/Common.h"
#include "Game/Scripts/Globals/ESource.h"
#include "quorframework/Common/QuorEntries.h"

namespace Game {

struct MsChangedEv : IQuorEntrySignal {
    float Delta = 0;
    ESource Source{};

    void Set(float delta, ESource source) { *this = {{}, delta, source}; }
};

} // namespace Game
