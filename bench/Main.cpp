/*
 * Runs the sections named on the command line, or all of them when none is named, and prints them
 * into one table. They run in the order of the list in the code, not of the arguments. A hidden
 * option counts the passes of one ECS benchmark instead.
 */
#include "Sections.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Bench {
namespace {

int Run(int argc, char** argv) {
    const std::vector<std::pair<std::string, void (*)(Table&)>> sections{
        {"ecs", MeasureEcs},         {"frames", MeasureFrames}, {"drawing", MeasureDrawing},
        {"hitches", MeasureHitches}, {"window", MeasureWindow}, {"long-play", MeasureLongPlay}};

    std::vector<std::string> chosen;
    CLI::App parser("Measures the game and prints each figure beside its target.", "bench");
    parser.add_option("sections", chosen, "Runs only these")->check(CLI::IsMember(sections));
    std::string counted;
    parser.add_option("--count-ecs", counted)->group("");
    CLI11_PARSE(parser, argc, argv);

    if (!counted.empty()) {
        CountEcsPasses(counted);
        return 0;
    }

    // Its constructor already prints the heading, so the counting run has to return before this.
    Table table;
    for (const auto& [name, measure] : sections)
        if (chosen.empty() || std::ranges::count(chosen, name))
            measure(table);
    table.Close();
    // Missed targets are only printed; they don't change the exit code.
    return 0;
}

} // namespace
} // namespace Bench

int main(int argc, char** argv) {
    try {
        return Bench::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
