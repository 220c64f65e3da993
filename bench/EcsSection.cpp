#include "Sections.h"
#include "core/Exception.h"
#include "support/Process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Bench {
namespace {

/// Runs one benchmark of EcsBench.cpp and keeps its counter.
class CounterReader final : public benchmark::BenchmarkReporter {
public:
    double Nanoseconds(const std::string& name) {
        _seconds.reset();
        benchmark::RunSpecifiedBenchmarks(this, name + '$');
        return _seconds.value() * 1e9;
    }

private:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { _seconds = runs.front().counters.begin()->second; }

    std::optional<double> _seconds;
};

/// The instructions that a benchmark of EcsBench.cpp runs for each item, as callgrind counts them in a run of the bench
/// that does only that benchmark's passes.
double Instructions(const std::string& benchmark) {
    const Testing::TempDir dir;
    const std::string counts = dir.Path("callgrind.out");
    std::optional<Testing::Process> run;
    try {
        run.emplace(std::vector<std::string>{"valgrind", "--tool=callgrind", "--collect-atstart=no", "-q",
                                             "--callgrind-out-file=" + counts,
                                             Testing::Process::Built("dollforge_bench"), "--count-ecs", benchmark});
    } catch (const Core::Exception&) {
        throw Core::Exception("counting the ECS's instructions takes valgrind, which scripts/bench installs");
    }
    double items = 0;
    if (run->Finish() != 0 || !(std::istringstream(run->Output()) >> items))
        throw Core::Exception("callgrind did not count {}: {}", benchmark, run->Output());
    std::ifstream file(counts);
    for (std::string word; file >> word;)
        if (double instructions = 0; word == "summary:" && file >> instructions)
            return instructions / items;
    throw Core::Exception("callgrind wrote no count of {}", benchmark);
}

/// The middle of an odd number of figures.
double Middle(std::vector<double> figures) {
    std::ranges::nth_element(figures, figures.begin() + figures.size() / 2);
    return figures[figures.size() / 2];
}

} // namespace

void MeasureEcs(Table& table) {
    constexpr Unit ns{"ns", 2};
    constexpr Unit count{"", 2};
    // Counted before any row is printed, so that a bench without valgrind says so instead of printing half a section.
    const double walkCount = Instructions("EcsWalkFilterAndGetTwo");
    const double addAndRemoveCount = Instructions("EcsAddAndRemoveComponent");
    const double createAndDestroyCount = Instructions("EcsCreateAndDestroyEntity");
    const double indexedLoopCount = Instructions("PlainLoopThroughIndexes");
    const double sparseSetCount = Instructions("PlainSparseSetInsertAndErase");
    // The middle of three runs: on a shared machine, other work may slow any one run, or a lull in it speed one up.
    const auto measure = [](const std::string& benchmark) {
        return Middle({CounterReader().Nanoseconds(benchmark), CounterReader().Nanoseconds(benchmark),
                       CounterReader().Nanoseconds(benchmark)});
    };
    // A limit of so many nanoseconds would hold the ECS to the machine, so the walk's is a multiple of another row of
    // the same run, which is measured first.
    const double indexedLoop = measure("PlainLoopThroughIndexes");
    const auto timesAsLong = [](double factor, double baseline) {
        return AtMost(std::round(factor * baseline * 100) / 100);
    };

    // No limit on the changes' times holds on every processor, as processors differ more in their pace through a few
    // plain instructions than through the ECS's checks. The sparse set took 3.4 to 5.6 ns on one and 0.95 to 1.2 on
    // another, where adding and removing took 20.5 and 9.2 to 11.2: against the sparse set, a healthy build took 4.5
    // to 5.4 times as long on the first, and on the second 8.6 to 9.2, as long as an add that did its work twice took
    // on the first.
    //
    // So these rows are held to their instructions, which callgrind counts in whole passes. A count is the same in
    // every run and on every processor: each machine builds the same code, with the compiler of scripts/packages.txt
    // and for no particular processor; the passes run only this program's own code, none of the C library's copies
    // and fills, whose variant is picked for each processor; and none of their branches turns on a time or an address.
    // Nor does a count need a baseline of the same run, which would only let a change in a plain loop move the limit.
    // Each limit is the healthy count and 5 to 7 percent more: not for noise, but so that a small change to the ECS
    // can pass without a new limit, well under any step done twice.
    table.Section("The ECS, for each of 1,000 entities");
    // The walk reads what the loop through indexes reads, and checks each step: its cursor, and for each component
    // that the handle is bound, that the id is in the map and that the entry holds this very handle. That triples the
    // instructions: 33 against 11. Half as much again allows for the noise between two rows timed apart. The time is
    // held beside the count, as it also tells what the layout costs in reads; but only the count tells a walk whose
    // gets check twice, at 63 instructions, which the time's limit let through.
    table.Row("walking a two-component filter and getting both", measure("EcsWalkFilterAndGetTwo"), ns,
              timesAsLong(4.5, indexedLoop));
    table.Row("  instructions", walkCount, count, AtMost(35));
    // Adding and removing write what the sparse set writes twice, in the pool through its free list and in the
    // filter, and check each step: that the handle is alive, whether it has the component, and whether it suits the
    // filter. That runs 187 instructions; 266 when the add tells the filter twice, and 274 when it does all its
    // work twice.
    table.Row("adding and removing a component", measure("EcsAddAndRemoveComponent"), ns);
    table.Row("  instructions", addAndRemoveCount, count, AtMost(200));
    // This does what the row above does for each of two components, less one filter change, and makes and ends the
    // entity besides: 448 instructions. With an add that does its work twice it runs 624 to 651, and with a creation
    // of the entity that does its work twice, 500.
    table.Row("creating and destroying a two-component entity", measure("EcsCreateAndDestroyEntity"), ns);
    table.Row("  instructions", createAndDestroyCount, count, AtMost(470));
    table.Row("walking all pairs, for each pair", measure("EcsWalkAllPairs"), ns);
    // This loop runs in vector registers, two entities at a time, which a walk through handles cannot: it shows what
    // the sums cost, and is no baseline for a target.
    table.Row("a plain loop over two arrays", measure("PlainLoopOverTwoArrays"), ns);
    table.Row("a plain loop through an index into each array", indexedLoop, ns);
    table.Row("  instructions", indexedLoopCount, count);
    table.Row("a plain sparse set's insert and erase", measure("PlainSparseSetInsertAndErase"), ns);
    table.Row("  instructions", sparseSetCount, count);
}

} // namespace Bench
