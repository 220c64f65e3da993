#include "Sections.h"
#include "quorframework/Quor.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <valgrind/callgrind.h>

namespace {

using namespace QuorFramework;

constexpr int EntityCount = 1000;

struct PosComp : IQuorEntryComp {
    float X = 0;
    float Y = 0;
};

struct VelComp : IQuorEntryComp {
    float X = 0;
    float Y = 0;
};

/// An ECS with one filter over both components, which every change has to keep current.
struct World {
    QuorEcs Ecs;
    IQuorCompFull<PosComp> Positions = Ecs.GetCompFull<PosComp>();
    IQuorCompFull<VelComp> Velocities = Ecs.GetCompFull<VelComp>();
    QuorFilter<PosComp, VelComp> Movers = Ecs.GetFilter<QuorFilter<PosComp, VelComp>>();
    std::vector<QuorEnt> Ents = std::vector<QuorEnt>(EntityCount);

    void CreateMovers() {
        for (QuorEnt& ent : Ents) {
            ent = Ecs.CreateEnt();
            Positions.Add(ent);
            Velocities.Add(ent).X = 1;
        }
    }
};

/// Times `pass` in google benchmark's loop, and reports the time for each of the `items` it handles.
class Timer {
public:
    explicit Timer(benchmark::State& state) : _state(state) {}

    template <class Pass>
    void operator()(const char* counter, int items, Pass pass) const {
        for (auto _ : _state) {
            pass();
            benchmark::ClobberMemory();
        }
        _state.counters[counter] =
            benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }

private:
    benchmark::State& _state;
};

/// Runs `pass` once, which grows every array to the size that it keeps, then a fixed number of times with callgrind
/// collecting, and prints how many items those passes handled. So callgrind counts the instructions of whole passes,
/// and nothing of the setup, the same in every run. Outside valgrind, the toggles do nothing.
class Counter {
public:
    template <class Pass>
    void operator()(const char*, int items, Pass pass) const {
        constexpr int Passes = 10;
        pass();
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < Passes; ++i) {
            pass();
            benchmark::ClobberMemory();
        }
        CALLGRIND_TOGGLE_COLLECT;
        fmt::print("{}\n", Passes * items);
    }
};

template <class Measure>
void EcsWalkFilterAndGetTwo(Measure measure) {
    World world;
    world.CreateMovers();
    measure("per_entity", EntityCount, [&] {
        for (QuorEnt ent : world.Movers) {
            PosComp& pos = world.Positions.Get(ent);
            const VelComp& vel = world.Velocities.Get(ent);
            pos.X += vel.X;
            pos.Y += vel.Y;
        }
    });
}

template <class Measure>
void EcsWalkAllPairs(Measure measure) {
    World world;
    world.CreateMovers();
    measure("per_pair", EntityCount * EntityCount, [&] {
        int overlaps = 0;
        for (QuorEnt a : world.Movers) {
            const PosComp& pos = world.Positions.Get(a);
            for (QuorEnt b : world.Movers)
                overlaps += world.Positions.Get(b).X - pos.X < 1;
        }
        benchmark::DoNotOptimize(overlaps);
    });
}

template <class Measure>
void EcsAddAndRemoveComponent(Measure measure) {
    World world;
    world.CreateMovers();
    measure("per_entity", EntityCount, [&] {
        for (QuorEnt ent : world.Ents)
            world.Velocities.Remove(ent);
        for (QuorEnt ent : world.Ents)
            world.Velocities.Add(ent);
    });
}

template <class Measure>
void EcsCreateAndDestroyEntity(Measure measure) {
    World world;
    measure("per_entity", EntityCount, [&] {
        world.CreateMovers();
        for (QuorEnt ent : world.Ents)
            world.Ecs.DestroyEnt(ent);
    });
}

template <class Measure>
void PlainLoopOverTwoArrays(Measure measure) {
    std::vector<PosComp> positions(EntityCount);
    std::vector<VelComp> velocities(EntityCount);
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    measure("per_entity", EntityCount, [&] {
        for (int i = 0; i < EntityCount; ++i) {
            positions[i].X += velocities[i].X;
            positions[i].Y += velocities[i].Y;
        }
    });
}

/// The reads of a walk over this ECS's layout without its checks: a list of handles, and an index into each array.
template <class Measure>
void PlainLoopThroughIndexes(Measure measure) {
    std::vector<QuorEnt> ents(EntityCount);
    std::vector<int> positionIdxs(EntityCount);
    std::vector<int> velocityIdxs(EntityCount);
    std::vector<PosComp> positions(EntityCount);
    std::vector<VelComp> velocities(EntityCount);
    for (int i = 0; i < EntityCount; ++i) {
        ents[i] = {i, 1};
        positionIdxs[i] = velocityIdxs[i] = i;
    }
    benchmark::DoNotOptimize(ents.data());
    benchmark::DoNotOptimize(positionIdxs.data());
    benchmark::DoNotOptimize(velocityIdxs.data());
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    measure("per_entity", EntityCount, [&] {
        for (const QuorEnt ent : ents) {
            PosComp& pos = positions[positionIdxs[ent.Id]];
            const VelComp& vel = velocities[velocityIdxs[ent.Id]];
            pos.X += vel.X;
            pos.Y += vel.Y;
        }
    });
}

/// The writes of adding and removing a component without this ECS's checks, free list and filter: a sparse set, that
/// is, a dense array of components with their handles and an index from each id into it. Erasing moves the last into
/// the gap.
template <class Measure>
void PlainSparseSetInsertAndErase(Measure measure) {
    std::vector<QuorEnt> ents(EntityCount);
    std::vector<int> idxs(EntityCount);
    std::vector<QuorEnt> denseEnts(EntityCount);
    std::vector<VelComp> velocities(EntityCount);
    int count = 0;
    const auto insert = [&](QuorEnt ent) {
        idxs[ent.Id] = count;
        denseEnts[count] = ent;
        velocities[count] = VelComp();
        ++count;
    };
    const auto erase = [&](QuorEnt ent) {
        const int idx = idxs[ent.Id];
        const QuorEnt last = denseEnts[--count];
        denseEnts[idx] = last;
        velocities[idx] = velocities[count];
        idxs[last.Id] = idx;
    };
    for (int i = 0; i < EntityCount; ++i) {
        ents[i] = {i, 1};
        insert(ents[i]);
    }
    benchmark::DoNotOptimize(ents.data());
    benchmark::DoNotOptimize(idxs.data());
    benchmark::DoNotOptimize(denseEnts.data());
    benchmark::DoNotOptimize(velocities.data());
    measure("per_entity", EntityCount, [&] {
        for (const QuorEnt ent : ents)
            erase(ent);
        for (const QuorEnt ent : ents)
            insert(ent);
    });
}

/// A benchmark by its name, measured one way or the other.
template <class Measure>
struct Benchmark {
    std::string_view Name;
    void (*Run)(Measure);
};

template <class Measure>
constexpr Benchmark<Measure> Benchmarks[]{
    {"EcsWalkFilterAndGetTwo", EcsWalkFilterAndGetTwo},
    {"EcsWalkAllPairs", EcsWalkAllPairs},
    {"EcsAddAndRemoveComponent", EcsAddAndRemoveComponent},
    {"EcsCreateAndDestroyEntity", EcsCreateAndDestroyEntity},
    {"PlainLoopOverTwoArrays", PlainLoopOverTwoArrays},
    {"PlainLoopThroughIndexes", PlainLoopThroughIndexes},
    {"PlainSparseSetInsertAndErase", PlainSparseSetInsertAndErase},
};

// Google benchmark knows each of them by name from the start, as its own macro would register them.
[[maybe_unused]] const bool isRegistered = [] {
    for (const Benchmark<Timer>& timed : Benchmarks<Timer>)
        benchmark::RegisterBenchmark(timed.Name.data(),
                                     [run = timed.Run](benchmark::State& state) { run(Timer(state)); });
    return true;
}();

} // namespace

namespace Bench {

void CountEcsPasses(std::string_view name) {
    for (const Benchmark<Counter>& counted : Benchmarks<Counter>)
        if (counted.Name == name)
            return counted.Run(Counter());
    throw Core::Exception("there is no benchmark {}", name);
}

} // namespace Bench
