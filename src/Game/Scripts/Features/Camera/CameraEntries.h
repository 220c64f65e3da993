#pragma once

#include "Game/Scripts/Common.h"
#include "core/Math.h"
#include "quorframework/Common/QuorEntries.h"

namespace Game {

/// Makes the camera jump to a world position, as far as its bounds allow.
struct CameraMoveCmd : IQuorEntrySignal {
    Vector2 Pos;

    void Set(Vector2 pos) { Pos = pos; }
    void SetTopBorder() { Pos = {0, BeyondAnyBorder}; }
    void SetBotBorder() { Pos = {0, -BeyondAnyBorder}; }

    static constexpr float BeyondAnyBorder = 100;
};

} // namespace Game
