/*
 * Lists the systems that create mines, sell their levels, pay out, put dolls to work and update
 * the views. MinesSetupSystem and WorldMinesSystem also declare an order of their own.
 */
#include "Game/Scripts/Features/Mines/FeatureMines.h"

#include "Game/Scripts/Features/Mines/Systems/MinesDollsSystem.h"
#include "Game/Scripts/Features/Mines/Systems/MinesEarnSystem.h"
#include "Game/Scripts/Features/Mines/Systems/MinesLvlPurchaseSystem.h"
#include "Game/Scripts/Features/Mines/Systems/MinesSetupSystem.h"
#include "Game/Scripts/Features/Mines/Systems/WorldMinesSystem.h"

namespace Game {

QuorSystemList FeatureMines::Systems() const {
    return MakeSystems<MinesSetupSystem, MinesLvlPurchaseSystem, MinesEarnSystem, MinesDollsSystem, WorldMinesSystem>();
}

} // namespace Game
