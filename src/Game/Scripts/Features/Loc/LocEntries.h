#pragma once

#include "Game/Scripts/Common.h"
#include "quorframework/Common/QuorEntries.h"

namespace Game {

/// Go to the next location.
struct LocChangeCmd : IQuorEntrySignal {};

/// The location has just changed: the ECS is empty and every service bound to a location is reset.
struct LocChangedEv : IQuorEntrySignal {};

} // namespace Game
