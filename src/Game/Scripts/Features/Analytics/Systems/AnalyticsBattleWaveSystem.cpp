/*
 * Logs one record for each wave-passed signal.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsBattleWaveSystem.h"

#include "Game/Scripts/Features/GameStats/GameStatsService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"

namespace Game {

void AnalyticsBattleWaveSystem::Run() {
    // The stage takes the wave index from the event and not from the battle service, so the record
    // names the wave that was passed.
    for (const GameStatsBattleWavePassedEv& ev : _wavePassedEv)
        _manager->LogWavePassed(StageOf(*_locService, ev.PassedWaveIdx), ev.Duration, ev.EarnedMs, _moneyService->Ms(),
                                MinutesOf(*_gameStatsService));
}

} // namespace Game
