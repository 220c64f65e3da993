/*
 * Checks that a world under a steady churn of entities, records and signals makes no further
 * allocations once its storage has grown to the size the load needs.
 */
#include "quorframework/QuorTestSupport.h"
#include "support/Allocations.h"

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
        // Answers the 50 commands written in the previous frame, so the signal traffic settles
        // from the second frame on.
        for ([[maybe_unused]] const NfCmd& cmd : NfRead)
            Write.Add();
        // The count is fixed to keep demand level; a growing one would make later frames allocate.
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
    const auto runFrames = [&] {
        for (int i = 0; i < 100; ++i)
            world.Run();
    };
    // Warm-up: without these hundred frames, the first growth of the storage would be counted
    // below.
    runFrames();
    EXPECT_EQ(Testing::CountAllocations(runFrames), 0);
}

} // namespace
} // namespace EcsTest
