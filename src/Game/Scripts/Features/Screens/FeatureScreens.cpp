/*
 * Lists the single system that runs the game's screens.
 */
#include "Game/Scripts/Features/Screens/FeatureScreens.h"

#include "Game/Scripts/Features/Screens/Systems/ScreensSystem.h"

namespace Game {

QuorSystemList FeatureScreens::Systems() const {
    return MakeSystems<ScreensSystem>();
}

} // namespace Game
