/*
 * Feeds the stats service the frame time on each run, and time away when offline events arrive.
 */
#include "Game/Scripts/Features/GameStats/Systems/GameStatsTimeSystem.h"

#include "Game/Scripts/Features/GameStats/GameStatsService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Engine.h"

namespace Game {

void GameStatsTimeSystem::Init(IQuorSystemsInitData& initData) {
    _time = &initData.As<ICtxForSystems>().GetEngine().Time();
}

void GameStatsTimeSystem::Run() {
    _gameStatsService->AddInGameSecs(_time->Delta());
    // Time away counts as real time, not as play.
    for (const OfflineSecsEv& ev : _offlineSecsEv)
        _gameStatsService->AddOfflineSecs(ev.Secs);
}

} // namespace Game
