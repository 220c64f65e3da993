/*
 * Logs one record for each mine level bought.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsMinesPurchaseSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"

namespace Game {

void AnalyticsMinesPurchaseSystem::Run() {
    // The cost belongs to the single purchase, while the money is the balance at logging time, the
    // same for all purchases in a run.
    for (const MineLvlPurchasedEv& ev : _mineLvlPurchasedEv)
        _manager->LogMinePurchased(StageOf(*_locService, _battleService->WaveIdx()), *ev.Config, ev.CostMs,
                                   _moneyService->Ms());
}

} // namespace Game
