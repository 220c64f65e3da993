#pragma once

#include <string>
#include <vector>

namespace Game::Playthrough {

/// How the game stood when a wave ended.
struct WavePace {
    double Seconds = 0;
    /// How often no doll was left standing.
    int DefeatsCount = 0;
    int LargestArmy = 0;
    int HighestLvl = 0;
    float MsPerSecond = 0;
    float CampHealthShare = 0;
};

/// How long the tutorial, or the rest of a location, took a player.
struct Pace {
    std::string Name;
    double Seconds = 0;
    /// In the tutorial, the longest wait for money; else the longest stretch without a tap or a drag.
    double LongestIdleSeconds = 0;
    float HighestMs = 0;
    /// Those that were fought, of WavesCount; none in the tutorial.
    std::vector<WavePace> Waves;
    int WavesCount = 0;
};

/// What a stretch of the game is meant to take a steady player.
struct PaceTarget {
    double MinMinutes = 0;
    double MaxMinutes = 0;
    double MaxIdleSeconds = 0;

    static PaceTarget OfTutorial() { return {3, 5, 20}; }
    static PaceTarget OfLocation(int locIdx) { return locIdx == 1 ? PaceTarget{8, 12, 30} : PaceTarget{12, 25, 30}; }
};

/// A sentence for each way in which the pace is off.
std::vector<std::string> FindMisses(const Pace& pace, const PaceTarget& target);

void PrintHeading();
/// One row, and with `hasWaves` one more for each wave.
void Print(const Pace& pace, bool hasWaves);

} // namespace Game::Playthrough
