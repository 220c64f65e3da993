#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Common/QuorEntries.h"

namespace Game {

/// The player was away from the game for this long.
struct OfflineSecsEv : IQuorEntrySignal {
    float Secs = 0;

    void Set(float secs) { Secs = secs; }
};

} // namespace Game
