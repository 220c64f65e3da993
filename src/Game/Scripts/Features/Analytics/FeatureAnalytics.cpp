/*
 * Lists the systems that feed the analytics manager, which each of them gets from
 * AnalyticsSystemBase. Seven turn signals of other features into log calls, and the time system
 * polls the minutes played.
 */
#include "Game/Scripts/Features/Analytics/FeatureAnalytics.h"

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsBattleWaveSystem.h"
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsClosetUnlockSystem.h"
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsDollEquipSystem.h"
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsDollPurchaseSystem.h"
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsLocChangeSystem.h"
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsMinesPurchaseSystem.h"
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsTimeSystem.h"
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsTutorialSystem.h"

namespace Game {

QuorSystemList FeatureAnalytics::Systems() const {
    // None of them writes a signal or a component, so no data passes from one to the next along
    // this list.
    return MakeSystems<AnalyticsTimeSystem, AnalyticsBattleWaveSystem, AnalyticsClosetUnlockSystem,
                       AnalyticsDollEquipSystem, AnalyticsDollPurchaseSystem, AnalyticsLocChangeSystem,
                       AnalyticsMinesPurchaseSystem, AnalyticsTutorialSystem>();
}

} // namespace Game
