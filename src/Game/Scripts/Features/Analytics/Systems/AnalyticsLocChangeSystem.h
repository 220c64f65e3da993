/*
 * Declares a system that uses the location signal only as a trigger.
 */
#pragma once

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"

namespace Game {

/// Reports the move to another location.
class AnalyticsLocChangeSystem final : public AnalyticsSystemBase {
public:
    void Run() override;

private:
    // Where the player has moved to is asked of LocService, not read from this signal.
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    QuorService<GameStatsService> _gameStatsService;
    QuorService<LocService> _locService;

    QUOR_INJECT(AnalyticsLocChangeSystem, _locChangedEv, _gameStatsService, _locService)
};

} // namespace Game
