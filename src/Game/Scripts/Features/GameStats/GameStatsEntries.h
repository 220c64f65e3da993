#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Common/QuorEntries.h"

namespace Game {

struct GameStatsBattleWavePassedEv : IQuorEntrySignal {
    int PassedWaveIdx = 0;
    /// Seconds of play that the wave took.
    float Duration = 0;
    /// Money gained less money spent during it.
    float EarnedMs = 0;

    void Set(int passedWaveIdx, float duration, float earnedMs) { *this = {{}, passedWaveIdx, duration, earnedMs}; }
};

} // namespace Game
