#pragma once

#include "Game/Scripts/Globals/Analytics/AnalyticsManager.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class GameStatsService;
class LocService;
class MoneyService;

/// A system that changes nothing in the game, and reports on it to the analytics manager.
class AnalyticsSystemBase : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;

protected:
    static AnalyticsManager::Stage StageOf(const LocService& locService, int waveIdx);
    static AnalyticsManager::Minutes MinutesOf(const GameStatsService& gameStatsService);

    AnalyticsManager* _manager = nullptr;
};

} // namespace Game
