/*
 * Logs doll purchases together with the state of all dolls at that time.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsDollPurchaseSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"

namespace Game {

void AnalyticsDollPurchaseSystem::Run() {
    if (_dollsPurchasedEv.IsEmpty())
        return;

    // Levels 1, 3 and 2 give 3, and no dolls give 0. The scan is done once, and all purchases of
    // this run share its result.
    int maxLvl = 0;
    for (QuorEnt ent : _dollsFilter)
        maxLvl = std::max(maxLvl, _dolls.Get(ent).Lvl);
    for (const DormDollPurchasedEv& ev : _dollsPurchasedEv)
        _manager->LogDollsPurchased(StageOf(*_locService, _battleService->WaveIdx()), ev.Count, maxLvl,
                                    _dollsFilter.Count(), ev.CostMs, _moneyService->Ms());
}

} // namespace Game
