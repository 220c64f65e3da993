/*
 * Lists the features that make up the game's ECS, all in one group under the id Main. The start-up
 * requests a switch to that same id after Init, so the id here and the one requested there have to
 * match. A new feature joins the game by having its type added to this list.
 */
#include "Game/Scripts/Startup/QuorCtx.h"

#include "Game/Scripts/Features/Analytics/FeatureAnalytics.h"
#include "Game/Scripts/Features/Barrack/FeatureBarrack.h"
#include "Game/Scripts/Features/Battle/FeatureBattle.h"
#include "Game/Scripts/Features/Camera/FeatureCamera.h"
#include "Game/Scripts/Features/Closet/FeatureCloset.h"
#include "Game/Scripts/Features/Dolls/FeatureDolls.h"
#include "Game/Scripts/Features/Dorm/FeatureDorm.h"
#include "Game/Scripts/Features/GameStats/FeatureGameStats.h"
#include "Game/Scripts/Features/Loc/FeatureLoc.h"
#include "Game/Scripts/Features/Mines/FeatureMines.h"
#include "Game/Scripts/Features/Offline/FeatureOffline.h"
#include "Game/Scripts/Features/Screens/FeatureScreens.h"
#include "Game/Scripts/Features/TopPanel/FeatureTopPanel.h"
#include "Game/Scripts/Features/Tutorial/FeatureTutorial.h"

namespace Game {

// Where signals and ordering attributes leave a choice, systems run in the order of this list.
std::vector<QuorFeaturesGroup> QuorCtx::FeaturesGroups() const {
    // Moving a type within the list can change which systems see a change in the same run and
    // which only in the next.
    return {{static_cast<int>(EFeaturesGroupId::Main),
             MakeFeatures<FeatureCamera, FeatureLoc, FeatureDolls, FeatureDorm, FeatureMines, FeatureCloset,
                          FeatureBarrack, FeatureBattle, FeatureTutorial, FeatureOffline, FeatureTopPanel,
                          FeatureScreens, FeatureGameStats, FeatureAnalytics>()}};
}

} // namespace Game
