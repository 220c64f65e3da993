/*
 * Declares a system that treats the unlock signal as a bare trigger and takes the reported values
 * from the services.
 */
#pragma once

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"
#include "Game/Scripts/Features/Closet/ClosetEntries.h"

namespace Game {

/// Reports the purchase of the closet.
class AnalyticsClosetUnlockSystem final : public AnalyticsSystemBase {
public:
    void Run() override;

private:
    // Only tested for being empty, so its contents never reach the report.
    IQuorSignalRead<ClosetUnlockedEv> _closetUnlockedEv;
    QuorService<MoneyService> _moneyService;
    QuorService<LocService> _locService;
    QuorService<BattleService> _battleService;

    QUOR_INJECT(AnalyticsClosetUnlockSystem, _closetUnlockedEv, _moneyService, _locService, _battleService)
};

} // namespace Game
