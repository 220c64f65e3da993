/*
 * Logs the time played whenever the in-game minutes reach the mark set by the previous report.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsTimeSystem.h"

#include "Game/Scripts/Features/GameStats/GameStatsService.h"

namespace Game {

void AnalyticsTimeSystem::Init(IQuorSystemsInitData& initData) {
    // Sets _manager, which Run needs.
    AnalyticsSystemBase::Init(initData);
    UpdateNextMinute();
}

void AnalyticsTimeSystem::Run() {
    if (_gameStatsService->MinsInGameFromInstall() != _nextMinute)
        return;
    _manager->LogTimePassed(MinutesOf(*_gameStatsService));
    UpdateNextMinute();
}

void AnalyticsTimeSystem::UpdateNextMinute() {
    const int mins = _gameStatsService->MinsInGameFromInstall();
    // Before 20 the mark is one minute on, so 7 gives 8. After that, 23 gives 23 - 3 + 5 = 25.
    _nextMinute =
        mins < LongThresholdMins ? mins + 1 : mins - (mins - LongThresholdMins) % LongIntervalMins + LongIntervalMins;
}

} // namespace Game
