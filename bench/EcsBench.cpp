#include "quorframework/Quor.h"

#include <benchmark/benchmark.h>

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

/// Times `pass` and reports the time for each of the `items` it handles.
template <class Pass>
void Measure(benchmark::State& state, const char* counter, int items, Pass pass) {
    for (auto _ : state) {
        pass();
        benchmark::ClobberMemory();
    }
    state.counters[counter] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EcsWalkFilterAndGetTwo(benchmark::State& state) {
    World world;
    world.CreateMovers();
    Measure(state, "per_entity", EntityCount, [&] {
        for (QuorEnt ent : world.Movers) {
            PosComp& pos = world.Positions.Get(ent);
            const VelComp& vel = world.Velocities.Get(ent);
            pos.X += vel.X;
            pos.Y += vel.Y;
        }
    });
}

void EcsWalkAllPairs(benchmark::State& state) {
    World world;
    world.CreateMovers();
    Measure(state, "per_pair", EntityCount * EntityCount, [&] {
        int overlaps = 0;
        for (QuorEnt a : world.Movers) {
            const PosComp& pos = world.Positions.Get(a);
            for (QuorEnt b : world.Movers)
                overlaps += world.Positions.Get(b).X - pos.X < 1;
        }
        benchmark::DoNotOptimize(overlaps);
    });
}

void EcsAddAndRemoveComponent(benchmark::State& state) {
    World world;
    world.CreateMovers();
    Measure(state, "per_entity", EntityCount, [&] {
        for (QuorEnt ent : world.Ents)
            world.Velocities.Remove(ent);
        for (QuorEnt ent : world.Ents)
            world.Velocities.Add(ent);
    });
}

void EcsCreateAndDestroyEntity(benchmark::State& state) {
    World world;
    Measure(state, "per_entity", EntityCount, [&] {
        world.CreateMovers();
        for (QuorEnt ent : world.Ents)
            world.Ecs.DestroyEnt(ent);
    });
}

void PlainLoopOverTwoArrays(benchmark::State& state) {
    std::vector<PosComp> positions(EntityCount);
    std::vector<VelComp> velocities(EntityCount);
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    Measure(state, "per_entity", EntityCount, [&] {
        for (int i = 0; i < EntityCount; ++i) {
            positions[i].X += velocities[i].X;
            positions[i].Y += velocities[i].Y;
        }
    });
}

/// The reads of a walk over this ECS's layout without its checks: a list of handles, and an index into each array.
void PlainLoopThroughIndexes(benchmark::State& state) {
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
    Measure(state, "per_entity", EntityCount, [&] {
        for (const QuorEnt ent : ents) {
            PosComp& pos = positions[positionIdxs[ent.Id]];
            const VelComp& vel = velocities[velocityIdxs[ent.Id]];
            pos.X += vel.X;
            pos.Y += vel.Y;
        }
    });
}

BENCHMARK(EcsWalkFilterAndGetTwo);
BENCHMARK(EcsWalkAllPairs);
BENCHMARK(EcsAddAndRemoveComponent);
BENCHMARK(EcsCreateAndDestroyEntity);
BENCHMARK(PlainLoopOverTwoArrays);
BENCHMARK(PlainLoopThroughIndexes);

} // namespace
