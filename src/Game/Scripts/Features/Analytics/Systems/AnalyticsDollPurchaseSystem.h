#pragma once

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"

namespace Game {

/// Reports each purchase of dolls, with how many are alive after it and the highest level among them.
class AnalyticsDollPurchaseSystem final : public AnalyticsSystemBase {
public:
    void Run() override;

private:
    IQuorSignalRead<DormDollPurchasedEv> _dollsPurchasedEv;
    IQuorCompGet<DollComp> _dolls;
    QuorFilter<DollComp> _dollsFilter;
    QuorService<MoneyService> _moneyService;
    QuorService<LocService> _locService;
    QuorService<BattleService> _battleService;

    QUOR_INJECT(AnalyticsDollPurchaseSystem, _dollsPurchasedEv, _dolls, _dollsFilter, _moneyService, _locService,
                _battleService)
};

} // namespace Game
