/*
 * Lists the barrack's systems, which share the slot components: one creates the slots, one opens
 * them, one fills and empties them, and one shows them.
 */
#include "Game/Scripts/Features/Barrack/FeatureBarrack.h"

#include "Game/Scripts/Features/Barrack/Systems/BarrackDollsSystem.h"
#include "Game/Scripts/Features/Barrack/Systems/BarrackSetupSystem.h"
#include "Game/Scripts/Features/Barrack/Systems/BarrackUnlockSystem.h"
#include "Game/Scripts/Features/Barrack/Systems/WorldBarrackSystem.h"

namespace Game {

QuorSystemList FeatureBarrack::Systems() const {
    return MakeSystems<BarrackSetupSystem, BarrackUnlockSystem, BarrackDollsSystem, WorldBarrackSystem>();
}

} // namespace Game
