#pragma once

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"

namespace Game {

/// Reports the time played: every minute at first, then every few.
class AnalyticsTimeSystem final : public AnalyticsSystemBase {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    static constexpr int LongThresholdMins = 20;
    static constexpr int LongIntervalMins = 5;

    void UpdateNextMinute();

    QuorService<GameStatsService> _gameStatsService;
    int _nextMinute = 0;

    QUOR_INJECT(AnalyticsTimeSystem, _gameStatsService)
};

} // namespace Game
