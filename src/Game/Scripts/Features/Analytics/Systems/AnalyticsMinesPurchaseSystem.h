/*
 * Declares the reader of mine purchases, which takes the mine and its cost from the signal, and
 * the stage and balance from the services.
 */
#pragma once

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"

namespace Game {

/// Reports each mine level that is bought.
class AnalyticsMinesPurchaseSystem final : public AnalyticsSystemBase {
public:
    void Run() override;

private:
    IQuorSignalRead<MineLvlPurchasedEv> _mineLvlPurchasedEv;
    QuorService<MoneyService> _moneyService;
    QuorService<LocService> _locService;
    // Gives the current wave for the stage, as the signal is not asked for one.
    QuorService<BattleService> _battleService;

    QUOR_INJECT(AnalyticsMinesPurchaseSystem, _mineLvlPurchasedEv, _moneyService, _locService, _battleService)
};

} // namespace Game
