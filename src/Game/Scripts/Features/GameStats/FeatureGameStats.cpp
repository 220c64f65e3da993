/*
 * Registers the systems that count time and money and report them per wave; the wave system
 * declares that it runs after the others.
 */
#include "Game/Scripts/Features/GameStats/FeatureGameStats.h"

#include "Game/Scripts/Features/GameStats/Systems/GameStatsBattleWaveSystem.h"
#include "Game/Scripts/Features/GameStats/Systems/GameStatsMsSystem.h"
#include "Game/Scripts/Features/GameStats/Systems/GameStatsTimeSystem.h"

namespace Game {

QuorSystemList FeatureGameStats::Systems() const {
    return MakeSystems<GameStatsTimeSystem, GameStatsMsSystem, GameStatsBattleWaveSystem>();
}

} // namespace Game
