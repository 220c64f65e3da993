#include "Game/Scripts/Startup/QuorCtx.h"

#include "Game/Scripts/Features/Dolls/FeatureDolls.h"
#include "Game/Scripts/Features/Dorm/FeatureDorm.h"
#include "Game/Scripts/Features/Loc/FeatureLoc.h"
#include "Game/Scripts/Features/Mines/FeatureMines.h"

namespace Game {

// Where signals and ordering attributes leave a choice, systems run in the order of this list.
std::vector<QuorFeaturesGroup> QuorCtx::FeaturesGroups() const {
    return {{static_cast<int>(EFeaturesGroupId::Main),
             MakeFeatures<FeatureLoc, FeatureDolls, FeatureDorm, FeatureMines>()}};
}

} // namespace Game
