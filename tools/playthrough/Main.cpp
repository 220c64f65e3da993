/*
 * Runs a scripted player through the game and turns its pace into an exit code. Run reads the
 * options and picks one of two plays, each of which owns a Session, prints a stretch when it ends
 * and returns sentences on what went wrong. No sentence means 0; a miss or an exception means 1.
 */
#include "playthrough/Session.h"

#include <CLI/CLI.hpp>

namespace Game::Playthrough {
namespace {

struct Options {
    std::uint64_t Seed = 1;
    std::string ShotsDir;
    bool IsNeverMerging = false;
    bool HasWaves = false;
};

/// A stretch is given up, and a player counts as stalled, after twice the longest time that it is meant to take.
double LimitSeconds(const PaceTarget& target) {
    // The tutorial's 5 minutes give 600 seconds.
    return 2 * target.MaxMinutes * 60;
}

/// Plays every location and the repeat of the last, and returns the ways in which the pace was missed.
std::vector<std::string> PlaySteadily(const Options& options) {
    Session session(options.Seed, EStyle::Steady, options.ShotsDir);
    std::vector<std::string> misses;
    const auto judge = [&](const Pace& pace, const PaceTarget& target) {
        Print(pace, options.HasWaves);
        std::ranges::move(FindMisses(pace, target), std::back_inserter(misses));
    };
    judge(session.PlayTutorial(LimitSeconds(PaceTarget::OfTutorial())), PaceTarget::OfTutorial());
    // The extra number is the repeat of the last location. LocNumber stays behind when a stretch
    // was given up, and that ends the loop: a player stuck in location 2 isn't asked to play 3.
    for (int number = 1; number <= session.LocsCount() + 1 && number == session.LocNumber(); ++number) {
        const PaceTarget target = PaceTarget::OfLocation(number);
        judge(session.PlayLocation(LimitSeconds(target)), target);
    }
    return misses;
}

/// Merging and equipment must matter: without them, location 2 is out of reach.
std::vector<std::string> PlayWithoutMerging(const Options& options) {
    constexpr int barrierLocIdx = 2;
    Session session(options.Seed, EStyle::NeverMerging, options.ShotsDir);
    Print(session.PlayTutorial(LimitSeconds(PaceTarget::OfTutorial())), options.HasWaves);
    // Both locations share one allowance: 2 * 12 * 60 + 2 * 25 * 60 = 4440 seconds. The tutorial
    // isn't taken from it.
    double secondsLeft = 0;
    for (int locIdx = 1; locIdx <= barrierLocIdx; ++locIdx)
        secondsLeft += LimitSeconds(PaceTarget::OfLocation(locIdx));
    // Running out of time is the good outcome here, and getting to location 3 is the failure.
    while (secondsLeft > 0 && session.LocNumber() <= barrierLocIdx) {
        const Pace pace = session.PlayLocation(secondsLeft);
        Print(pace, options.HasWaves);
        secondsLeft -= pace.Seconds;
    }
    if (session.LocNumber() > barrierLocIdx)
        return {fmt::format("a player who never merges got through location {}", barrierLocIdx)};
    return {};
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App parser("Plays the game with no window, prints its pace, and fails when that is off.", "playthrough");
    parser.add_option("--seed", options.Seed, "Of the game's chances and the player's timing")->capture_default_str();
    parser.add_option("--shots", options.ShotsDir, "Saves pictures of the key moments here")->type_name("DIR");
    parser.add_flag("--waves", options.HasWaves, "Prints a row for each wave too");
    parser.add_flag("--never-merge", options.IsNeverMerging,
                    "Neither merges nor changes equipment, and fails when that gets it through location 2");
    // The macro returns from Run by itself, for bad arguments as well as for --help.
    CLI11_PARSE(parser, argc, argv);

    PrintHeading();
    const std::vector<std::string> misses =
        options.IsNeverMerging ? PlayWithoutMerging(options) : PlaySteadily(options);
    for (const std::string& miss : misses)
        fmt::print(stderr, "{}\n", miss);
    return misses.empty() ? 0 : 1;
}

} // namespace
} // namespace Game::Playthrough

int main(int argc, char** argv) {
    try {
        return Game::Playthrough::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
