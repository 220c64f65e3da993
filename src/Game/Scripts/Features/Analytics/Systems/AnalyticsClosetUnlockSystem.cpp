/*
 * Logs the closet's unlocking with its stage, its price and the money held.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsClosetUnlockSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"

namespace Game {

void AnalyticsClosetUnlockSystem::Run() {
    // However many signals wait, one record is written, and its price comes from the current
    // location's config.
    if (!_closetUnlockedEv.IsEmpty())
        _manager->LogClosetUnlocked(StageOf(*_locService, _battleService->WaveIdx()),
                                    _locService->Loc().ClosetUnlockCostMs, _moneyService->Ms());
}

} // namespace Game
