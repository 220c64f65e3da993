#include "quorframework/QuorTestSupport.h"

// The address sanitizer brings allocation functions of its own, which check more than these would.
#ifndef DOLLFORGE_SANITIZED

#include <cstdlib>

namespace {

int allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace EcsTest {
namespace {

/// Replaces every entity and data record each frame, and changes every list while it is iterated.
struct ChurnSystem : IQuorRunSystem {
    QuorEcsHandle Ecs;
    IQuorCompFull<DollComp> Dolls;
    QuorFilter<DollComp> DollsFilter;
    IQuorSignalWrite<Ev> Write;
    IQuorNfSignalWrite<NfCmd> NfWrite;
    IQuorNfSignalRead<NfCmd> NfRead;
    IQuorDataFull<Data> Records;

    void Run() override {
        for (QuorEnt ent : DollsFilter)
            Ecs->DestroyEnt(ent);
        for ([[maybe_unused]] const Data& record : Records)
            Records.Remove();
        for ([[maybe_unused]] const NfCmd& cmd : NfRead)
            Write.Add();
        for (int i = 0; i < 50; ++i) {
            Dolls.Add(Ecs->CreateEnt());
            NfWrite.AddNf();
            Records.Add();
        }
    }

    QUOR_INJECT(ChurnSystem, Ecs, Dolls, DollsFilter, Write, NfWrite, NfRead, Records)
};

TEST(Allocation, AWarmedUpRunAllocatesNothing) {
    World world;
    world.Group<ChurnSystem>(0).Start();
    const auto allocationsIn = [&](int frames) {
        const int before = allocations;
        for (int i = 0; i < frames; ++i)
            world.Run();
        return allocations - before;
    };
    EXPECT_GT(allocationsIn(3), 0);
    EXPECT_EQ(allocationsIn(100), 0);
}

} // namespace
} // namespace EcsTest

#endif
