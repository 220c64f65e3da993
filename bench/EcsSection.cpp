#include "Sections.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

/// The middle of an odd number of figures.
double Middle(std::vector<double> figures) {
    std::ranges::nth_element(figures, figures.begin() + figures.size() / 2);
    return figures[figures.size() / 2];
}

/// Of benchmarks timed in turn, round after round: each one's middle time, and its middle ratio to the first of its
/// round.
struct InTurns {
    std::vector<double> Nanoseconds;
    std::vector<double> TimesTheFirst;
};

InTurns MeasureInTurns(const std::vector<std::string>& benchmarks, int rounds) {
    std::vector<std::vector<double>> times(benchmarks.size());
    std::vector<std::vector<double>> ratios(benchmarks.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < benchmarks.size(); ++i) {
            times[i].push_back(CounterReader().Nanoseconds(benchmarks[i]));
            ratios[i].push_back(times[i].back() / times[0].back());
        }
    InTurns middles;
    for (std::size_t i = 0; i < benchmarks.size(); ++i) {
        middles.Nanoseconds.push_back(Middle(times[i]));
        middles.TimesTheFirst.push_back(Middle(ratios[i]));
    }
    return middles;
}

} // namespace

void MeasureEcs(Table& table) {
    constexpr Unit ns{"ns", 2};
    constexpr Unit times{"x", 2};
    // The middle of three runs: on a shared machine, other work may slow any one run, or a lull in it speed one up.
    const auto measure = [](const std::string& benchmark) {
        return Middle({CounterReader().Nanoseconds(benchmark), CounterReader().Nanoseconds(benchmark),
                       CounterReader().Nanoseconds(benchmark)});
    };
    // A limit of so many nanoseconds would hold the ECS to the machine. Each target is a multiple of another row of
    // the same run, and so these are measured first.
    const double indexedLoop = measure("PlainLoopThroughIndexes");
    // The machine's pace drifts from one second to the next, and the sparse set swings from 3.4 to 5.6 ns between
    // runs: two rows timed apart and held to each other missed in 2 runs of 20. So these three are timed in turn, in
    // seven rounds, and the middle of the rounds' ratios counts.
    const InTurns changes =
        MeasureInTurns({"PlainSparseSetInsertAndErase", "EcsAddAndRemoveComponent", "EcsCreateAndDestroyEntity"}, 7);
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
    // filter. That takes 4.5 to 5.4 times as long, over 20 runs; 6.5 times leaves room for the noise, and an add that
    // did its work twice, at 8.1 to 9.1 times, misses it.
    table.Row("adding and removing a component", changes.Nanoseconds[1], ns);
    table.Row("  as many times the plain sparse set's insert and erase", changes.TimesTheFirst[1], times, AtMost(6.5));
    // This does what the row above does for each of two components, less one filter change, and makes and ends the
    // entity besides: 8.4 to 10.8 times the sparse set, and a limit of twice the row above's. It is held to the sparse
    // set, and not to the row above, so that a slowdown in the code that both share misses both targets instead of
    // raising this one: with the add that did its work twice, it took 15.0 to 18.7 times.
    table.Row("creating and destroying a two-component entity", changes.Nanoseconds[2], ns);
    table.Row("  as many times the plain sparse set's insert and erase", changes.TimesTheFirst[2], times, AtMost(13));
    table.Row("walking all pairs, for each pair", measure("EcsWalkAllPairs"), ns);
    // This loop runs in vector registers, two entities at a time, which a walk through handles cannot: it shows what
    // the sums cost, and is no baseline for a target.
    table.Row("a plain loop over two arrays", measure("PlainLoopOverTwoArrays"), ns);
    table.Row("a plain loop through an index into each array", indexedLoop, ns);
    table.Row("a plain sparse set's insert and erase", changes.Nanoseconds[0], ns);
}

} // namespace Bench
