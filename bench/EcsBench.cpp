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

/// The writes of adding and removing a component without this ECS's checks, free list and filter: a sparse set, that
/// is, a dense array of components with their handles and an index from each id into it. Erasing moves the last into
/// the gap.
void PlainSparseSetInsertAndErase(benchmark::State& state) {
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
    Measure(state, "per_entity", EntityCount, [&] {
        for (const QuorEnt ent : ents)
            erase(ent);
        for (const QuorEnt ent : ents)
            insert(ent);
    });
}

BENCHMARK(EcsWalkFilterAndGetTwo);
BENCHMARK(EcsWalkAllPairs);
BENCHMARK(EcsAddAndRemoveComponent);
BENCHMARK(EcsCreateAndDestroyEntity);
BENCHMARK(PlainLoopOverTwoArrays);
BENCHMARK(PlainLoopThroughIndexes);
BENCHMARK(PlainSparseSetInsertAndErase);

} // namespace
