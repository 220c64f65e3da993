/*
 * Logs at most one location change a run, with the index, restarts and minutes that the services
 * hold by then.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsLocChangeSystem.h"

#include "Game/Scripts/Features/GameStats/GameStatsService.h"
#include "Game/Scripts/Features/Loc/LocService.h"

namespace Game {

void AnalyticsLocChangeSystem::Run() {
    if (!_locChangedEv.IsEmpty())
        _manager->LogLocChanged(_locService->LocIdx(), _locService->RestartsCount(), MinutesOf(*_gameStatsService));
}

} // namespace Game
