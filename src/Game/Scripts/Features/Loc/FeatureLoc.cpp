/*
 * Registers the one system that shows and changes the location.
 */
#include "Game/Scripts/Features/Loc/FeatureLoc.h"

#include "Game/Scripts/Features/Loc/Systems/LocChangeSystem.h"

namespace Game {

QuorSystemList FeatureLoc::Systems() const {
    return MakeSystems<LocChangeSystem>();
}

} // namespace Game
