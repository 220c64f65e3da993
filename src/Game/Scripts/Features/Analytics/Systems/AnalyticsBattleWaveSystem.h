/*
 * Declares the reader of wave-passed signals, which adds location, money and play time from three
 * services to what the signal carries.
 */
#pragma once

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"
#include "Game/Scripts/Features/GameStats/GameStatsEntries.h"

namespace Game {

/// Reports each passed wave with its statistics.
class AnalyticsBattleWaveSystem final : public AnalyticsSystemBase {
public:
    void Run() override;

private:
    // The statistics' own event, read because it brings the duration and earnings that the report
    // needs.
    IQuorSignalRead<GameStatsBattleWavePassedEv> _wavePassedEv;
    QuorService<GameStatsService> _gameStatsService;
    QuorService<LocService> _locService;
    QuorService<MoneyService> _moneyService;

    QUOR_INJECT(AnalyticsBattleWaveSystem, _wavePassedEv, _gameStatsService, _locService, _moneyService)
};

} // namespace Game
