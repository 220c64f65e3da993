/*
 * Compares the pace of a stretch with its target, and prints it as rows of a table. The heading,
 * the stretch and its waves share one row format, which keeps the columns in line.
 */
#include "playthrough/Pace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace Game::Playthrough {
namespace {

/// Above this a float no longer holds every whole number.
constexpr float ExactMsMax = 16'000'000;
/// The camp may fall this many waves before the last.
constexpr std::size_t UnfoughtWavesMax = 1;

constexpr std::string_view RowFormat = "{:<14}{:>8}{:>14}{:>11}{:>14}{:>9}{:>14}\n";

} // namespace

std::vector<std::string> FindMisses(const Pace& pace, const PaceTarget& target) {
    std::vector<std::string> misses;
    const double minutes = pace.Seconds / 60;
    // Both limits are still allowed: a tutorial of exactly 3 or 5 minutes is no miss.
    if (minutes < target.MinMinutes || minutes > target.MaxMinutes)
        misses.push_back(fmt::format("{} took {:.1f} minutes, not {} to {}", pace.Name, minutes, target.MinMinutes,
                                     target.MaxMinutes));
    if (pace.LongestIdleSeconds > target.MaxIdleSeconds)
        misses.push_back(fmt::format("{} left nothing to do for {:.1f} seconds, more than {}", pace.Name,
                                     pace.LongestIdleSeconds, target.MaxIdleSeconds));
    // With 10 waves, 9 are enough and 8 are a miss. The tutorial has 0 of 0 and passes.
    if (pace.Waves.size() + UnfoughtWavesMax < static_cast<std::size_t>(pace.WavesCount))
        misses.push_back(fmt::format("{} ended in wave {} of {}", pace.Name, pace.Waves.size(), pace.WavesCount));
    if (pace.HighestMs > ExactMsMax)
        misses.push_back(fmt::format("{} let the balance reach {:.0f}", pace.Name, pace.HighestMs));
    return misses;
}

void PrintHeading() {
    fmt::print(RowFormat, "", "minutes", "waves passed", "top level", "largest army", "defeats", "longest idle");
}

void Print(const Pace& pace, bool hasWaves) {
    const std::string minutes = fmt::format("{:.1f}", pace.Seconds / 60);
    const std::string idle = fmt::format("{:.0f} s", pace.LongestIdleSeconds);
    WavePace all;
    for (const WavePace& wave : pace.Waves) {
        all.DefeatsCount += wave.DefeatsCount;
        all.LargestArmy = std::max(all.LargestArmy, wave.LargestArmy);
        all.HighestLvl = std::max(all.HighestLvl, wave.HighestLvl);
    }
    // The last wave in the list is the one in which the stretch ended, so it isn't counted as
    // passed. An empty list goes its own way, as its unsigned size minus 1 would wrap around.
    if (pace.Waves.empty())
        fmt::print(RowFormat, pace.Name, minutes, "", "", "", "", idle);
    else
        fmt::print(RowFormat, pace.Name, minutes, fmt::format("{} of {}", pace.Waves.size() - 1, pace.WavesCount),
                   all.HighestLvl, all.LargestArmy, all.DefeatsCount, idle);

    for (std::size_t i = 0; hasWaves && i < pace.Waves.size(); ++i) {
        const WavePace& wave = pace.Waves[i];
        fmt::print(RowFormat, fmt::format("  wave {}", i + 1), fmt::format("{:.1f}", wave.Seconds / 60), "",
                   wave.HighestLvl, wave.LargestArmy, wave.DefeatsCount,
                   fmt::format("   camp {:3.0f}%, income {:.0f}/s", wave.CampHealthShare * 100, wave.MsPerSecond));
    }
    // Shows the rows while the next stretch is still being played, even when stdout is a pipe or a
    // file.
    std::fflush(stdout);
}

} // namespace Game::Playthrough
