/*
 * Puts the wave's time and money into an event when a wave is passed, then clears them.
 */
#include "Game/Scripts/Features/GameStats/Systems/GameStatsBattleWaveSystem.h"

#include "Game/Scripts/Features/GameStats/GameStatsService.h"

namespace Game {

void GameStatsBattleWaveSystem::Run() {
    if (_wavePassedEv.IsEmpty())
        return;
    _gameStatsBattleWavePassedEv.Add().Set(_wavePassedEv.GetAny().PassedWaveIdx,
                                           _gameStatsService->SecsInGameFromWaveStart(),
                                           _gameStatsService->EarnedMsFromWaveStart());
    // Must come after the event is filled, which reads these totals.
    _gameStatsService->ResetWaveStats();
}

} // namespace Game
