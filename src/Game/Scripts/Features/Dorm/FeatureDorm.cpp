/*
 * Registers the systems that set up the dorm, buy and merge its dolls and show its state.
 */
#include "Game/Scripts/Features/Dorm/FeatureDorm.h"

#include "Game/Scripts/Features/Dorm/Systems/DormAutoMergeOnCollideSystem.h"
#include "Game/Scripts/Features/Dorm/Systems/DormAutoMergeSystem.h"
#include "Game/Scripts/Features/Dorm/Systems/DormDollsSystem.h"
#include "Game/Scripts/Features/Dorm/Systems/DormPurchaseDollSystem.h"
#include "Game/Scripts/Features/Dorm/Systems/DormSetupSystem.h"
#include "Game/Scripts/Features/Dorm/Systems/WorldDormAutoMergeSystem.h"
#include "Game/Scripts/Features/Dorm/Systems/WorldDormCounterSystem.h"
#include "Game/Scripts/Features/Dorm/Systems/WorldDormPurchaseSystem.h"

namespace Game {

QuorSystemList FeatureDorm::Systems() const {
    // Setup leads the list, the systems that work on the dorm's dolls follow, and the World ones
    // close it. Keep that grouping when adding a system.
    return MakeSystems<DormSetupSystem, DormPurchaseDollSystem, DormDollsSystem, DormAutoMergeSystem,
                       DormAutoMergeOnCollideSystem, WorldDormPurchaseSystem, WorldDormAutoMergeSystem,
                       WorldDormCounterSystem>();
}

} // namespace Game
