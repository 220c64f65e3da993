/*
 * Passes each money change on with its sign, so spending lowers the wave's total.
 */
#include "Game/Scripts/Features/GameStats/Systems/GameStatsMsSystem.h"

#include "Game/Scripts/Features/GameStats/GameStatsService.h"

namespace Game {

void GameStatsMsSystem::Run() {
    for (const MsChangedEv& ev : _msChangedEv)
        _gameStatsService->AddEarnedMs(ev.Delta, ev.Source);
}

} // namespace Game
