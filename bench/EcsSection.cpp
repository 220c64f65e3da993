#include "Sections.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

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

} // namespace

void MeasureEcs(Table& table) {
    constexpr Unit ns{"ns", 2};
    // The middle of three runs: on a shared machine, other work may slow any one run, or a lull in it speed one up.
    const auto measure = [](const std::string& benchmark) {
        std::array<double, 3> runs;
        for (double& run : runs)
            run = CounterReader().Nanoseconds(benchmark);
        std::ranges::sort(runs);
        return runs[1];
    };
    // A limit of so many nanoseconds would hold the ECS to the machine. Each target is a multiple of another row of
    // the same run, and so these are measured first.
    const double indexedLoop = measure("PlainLoopThroughIndexes");
    const double sparseSet = measure("PlainSparseSetInsertAndErase");
    const auto timesAsLong = [](double factor, double baseline) {
        return AtMost(std::round(factor * baseline * 100) / 100);
    };

    table.Section("The ECS, for each of 1,000 entities");
    // The walk reads what the loop through indexes reads, and checks each step: its cursor, and for each component
    // that the handle is bound, that the id is in the map and that the entry holds this very handle. That triples the
    // instructions; half as much again allows for the noise between two rows timed apart.
    table.Row("walking a two-component filter and getting both", measure("EcsWalkFilterAndGetTwo"), ns,
              timesAsLong(4.5, indexedLoop));
    // Adding and removing write what the sparse set writes twice, in the pool through its free list and in the
    // filter, and check each step: that the handle is alive, whether it has the component, and whether it suits the
    // filter. That takes four and a half times as long; 6.5 times allows for the noise between two rows timed apart,
    // and an add that did its work twice misses it.
    table.Row("adding and removing a component", measure("EcsAddAndRemoveComponent"), ns, timesAsLong(6.5, sparseSet));
    // This does what the row above does for each of two components, less one filter change, and makes and ends the
    // entity besides: twice that row's limit. It is held to the sparse set too, and not to the row above, so that a
    // slowdown in the code that both share misses both targets instead of raising this one.
    table.Row("creating and destroying a two-component entity", measure("EcsCreateAndDestroyEntity"), ns,
              timesAsLong(13, sparseSet));
    table.Row("walking all pairs, for each pair", measure("EcsWalkAllPairs"), ns);
    // This loop runs in vector registers, two entities at a time, which a walk through handles cannot: it shows what
    // the sums cost, and is no baseline for a target.
    table.Row("a plain loop over two arrays", measure("PlainLoopOverTwoArrays"), ns);
    table.Row("a plain loop through an index into each array", indexedLoop, ns);
    table.Row("a plain sparse set's insert and erase", sparseSet, ns);
}

} // namespace Bench
