/*
 * Registers the one system that lets the player drag dolls.
 */
#include "Game/Scripts/Features/Dolls/FeatureDolls.h"

#include "Game/Scripts/Features/Dolls/Systems/DollDragSystem.h"

namespace Game {

QuorSystemList FeatureDolls::Systems() const {
    return MakeSystems<DollDragSystem>();
}

} // namespace Game
