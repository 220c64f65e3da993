/*
 * Holds what the analytics systems share: the manager they log to, and the building of its stage
 * and minutes records.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"

#include "Game/Scripts/Features/GameStats/GameStatsService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

// An override must call this, or _manager stays null.
void AnalyticsSystemBase::Init(IQuorSystemsInitData& initData) {
    _manager = &initData.As<ICtxForSystems>().AnalyticsManager();
}

// The wave is a parameter because the wave report takes it from its event.
AnalyticsManager::Stage AnalyticsSystemBase::StageOf(const LocService& locService, int waveIdx) {
    return {.LocIdx = locService.LocIdx(), .WaveIdx = waveIdx, .RestartsCount = locService.RestartsCount()};
}

AnalyticsManager::Minutes AnalyticsSystemBase::MinutesOf(const GameStatsService& gameStatsService) {
    return {.InGame = gameStatsService.MinsInGameFromInstall(), .InReal = gameStatsService.MinsInRealFromInstall()};
}

} // namespace Game
