/*
 * Carries a change of one resource's count, with the amount added, negative when spent.
 */
#pragma once

#include "Game/Scripts/Common.h"
#include "Game/Scripts/Globals/ESource.h"
#include "engine/Assets/Asset.h"
#include "quorframework/Common/QuorEntries.h"

namespace Game {

struct ConfigResType;

struct ResChangedEv : IQuorEntrySignal {
    Asset<ConfigResType> Type;
    int Delta = 0;
    ESource Source{};

    // The empty braces initialise the IQuorEntrySignal base.
    void Set(Asset<ConfigResType> type, int delta, ESource source) { *this = {{}, type, delta, source}; }
};

} // namespace Game
