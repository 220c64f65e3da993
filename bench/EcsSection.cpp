#include "Sections.h"

#include <benchmark/benchmark.h>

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
    const auto row = [&](std::string_view name, const std::string& benchmark, std::optional<Target> target = {}) {
        table.Row(name, CounterReader().Nanoseconds(benchmark), {"ns", 2}, target);
    };
    table.Section("The ECS, for each of 1,000 entities");
    row("walking a two-component filter and getting both", "EcsWalkFilterAndGetTwo", AtMost(2.8));
    row("adding and removing a component", "EcsAddAndRemoveComponent", AtMost(13));
    row("creating and destroying a two-component entity", "EcsCreateAndDestroyEntity", AtMost(37));
    row("walking all pairs, for each pair", "EcsWalkAllPairs");
    row("a plain loop over two arrays", "PlainLoopOverTwoArrays");
}

} // namespace Bench
