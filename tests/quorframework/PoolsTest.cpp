/*
 * Exercises the record pools of a context through handles fetched from it: a read handle and a
 * write handle of one type share one pool, so records written through one are checked through the
 * other. While a loop runs over a pool its contents stay as they were, and additions and removals
 * take effect when the outermost loop ends. A removal fills the gap with the last record, which
 * explains expected orders such as 1, 2, 3 becoming 3, 2. Frames pass only where a test calls
 * OnNextFrame.
 */
#include "quorframework/QuorTestSupport.h"

#include <numeric>
#include <random>

namespace EcsTest {
namespace {

// The context must stay the first member: the handles below are initialised in declaration order
// by calls on it.
struct Pools : testing::Test {
    QuorPoolsContext Context;
    IQuorSignalRead<Ev> Read = Context.GetSignalRead<Ev>();
    IQuorSignalWrite<Ev> Write = Context.GetSignalWrite<Ev>();
    IQuorNfSignalRead<NfCmd> NfRead = Context.GetNfSignalRead<NfCmd>();
    IQuorNfSignalWrite<NfCmd> NfWrite = Context.GetNfSignalWrite<NfCmd>();
    IQuorDataFull<Data> Records = Context.GetDataFull<Data>();

    void WriteAll(std::initializer_list<int> values) {
        for (int value : values)
            Write.Add().Set(value);
    }

    QuorDataPtr AddRecord(int value) {
        QuorDataPtr ptr;
        Records.Add(ptr).Set(value);
        return ptr;
    }
};

TEST_F(Pools, ChangesMadeInALoopApplyInOrderWhenItEnds) {
    WriteAll({1, 2, 3, 4});
    std::vector<int> visited;
    for (const Ev ev : Read) {
        visited.push_back(ev.Value);
        if (ev.Value % 2 == 0)
            Write.Add().Set(ev.Value * 10);
        // The second Remove of the same record must count once. In the order of the calls, 20 is
        // appended, 2 is removed and 20, then last, takes its place, and 40 is appended: 1, 20, 3,
        // 4, 40. Applying both additions before the removal would put 40 in second place instead.
        if (ev.Value == 2) {
            Read.Remove();
            Read.Remove();
        }
        EXPECT_EQ(Read.Count(), 4);
    }
    EXPECT_THAT(visited, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Values(Read), ElementsAre(1, 20, 3, 4, 40));
    EXPECT_EQ(Write.Add().Value, 0) << "the slot of the removed record is reset";
}

TEST_F(Pools, NestedLoopsRemoveByLevelAndOnlyTheOutermostEndApplies) {
    WriteAll({1, 2, 3, 4});
    int pairs = 0;
    for (const Ev& outer : Read) {
        for (const Ev& inner : Read) {
            ++pairs;
            // Remove without an argument takes the record of the innermost loop, here 3, and
            // Remove(0) that of the outermost, here 1. Taking out 3 leaves 1, 2, 4; taking out 1
            // then moves 4 to the front, giving 4, 2.
            if (outer.Value == 1 && inner.Value == 3) {
                Read.Remove();
                Read.Remove(0);
            }
        }
        // The inner loop has ended, but the outer one still holds the changes back, so 1 is still
        // first. All 4 x 4 pairs are visited for the same reason.
        EXPECT_EQ(Read.GetAny().Value, 1);
    }
    EXPECT_EQ(pairs, 16);
    EXPECT_THAT(Values(Read), ElementsAre(4, 2));
}

// Leaving a loop early must still end the iteration, or the pool would go on queueing changes. The
// queued removal is applied in both cases: 1, 2, 3 becomes 3, 2 after the break, then 2 after the
// exception.
TEST_F(Pools, BreakAndExceptionEndTheIteration) {
    WriteAll({1, 2, 3});
    for ([[maybe_unused]] const Ev& ev : Read) {
        Read.Remove();
        break;
    }
    EXPECT_THAT(Values(Read), ElementsAre(3, 2));

    const auto removeAndThrow = [&] {
        for ([[maybe_unused]] const Ev& ev : Read) {
            Read.Remove();
            throw Core::Exception("stop");
        }
    };
    EXPECT_FAILS(removeAndThrow(), "stop");
    EXPECT_THAT(Values(Read), ElementsAre(2));
}

TEST_F(Pools, SortReordersUnlessTheComparisonThrows) {
    WriteAll({2, 3, 1});
    EXPECT_FAILS(Read.Sort([](const Ev&, const Ev&) -> int { throw Core::Exception("stop"); }), "stop");
    EXPECT_THAT(Values(Read), ElementsAre(2, 3, 1));
    Read.Sort([](const Ev& a, const Ev& b) { return a.Value - b.Value; });
    EXPECT_THAT(Values(Read), ElementsAre(1, 2, 3));
}

// The answers are random values of -1, 0 or 1 and contradict each other, which std::sort does not
// allow. Sort has to cope with them without losing or repeating a record. The fixed seed repeats
// the same answers on each run.
TEST_F(Pools, SortKeepsEveryRecordOnceWhateverTheComparisonAnswers) {
    std::vector<int> written(100);
    std::iota(written.begin(), written.end(), 0);
    for (const int value : written)
        Write.Add().Set(value);

    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        Read.Sort([&](const Ev&, const Ev&) { return static_cast<int>(random() % 3) - 1; });
        EXPECT_THAT(Values(Read), testing::UnorderedElementsAreArray(written)) << "round " << round;
    }

    // The last round left a shuffled order. The exception comes at the 150th comparison of 100
    // records, well into the sort, and the pool must show none of the partial work.
    const std::vector<int> before = Values(Read);
    int comparisons = 0;
    const auto throwMidway = [&](const Ev& a, const Ev& b) {
        if (++comparisons == 150)
            throw Core::Exception("stop");
        return a.Value - b.Value;
    };
    EXPECT_FAILS(Read.Sort(throwMidway), "stop");
    EXPECT_EQ(Values(Read), before);
}

TEST_F(Pools, AComparisonThatAddsToThePoolComparesWhatWasThereWhenTheSortBegan) {
    WriteAll({3, 1, 2});
    Read.Sort([&](const Ev& a, const Ev& b) {
        Write.Add().Set(100); // grows the store under the records being compared
        return a.Value - b.Value;
    });
    const std::vector<int> values = Values(Read);
    // Guards the iterator arithmetic below. How many records of 100 were added depends on how many
    // comparisons Sort makes, so only their value is checked.
    ASSERT_GT(values.size(), 3u);
    EXPECT_THAT(std::vector(values.begin(), values.begin() + 3), ElementsAre(1, 2, 3));
    EXPECT_THAT(std::vector(values.begin() + 3, values.end()), testing::Each(100));
}

TEST_F(Pools, MisuseThrowsAndChangesNothing) {
    EXPECT_FAILS(Read.GetAny(), "Signal is empty!");
    WriteAll({1});
    // Levels count from 0 at the outermost loop, and -1 means that no loop is running, so there is
    // no current record to remove.
    EXPECT_THROW(Read.Remove(), Core::IndexError);
    EXPECT_FAILS(Read.Remove(0), "current max level is -1, but 0 passed");
    for ([[maybe_unused]] const Ev& ev : Read) {
        EXPECT_FAILS(Read.Remove(1), "current max level is 0, but 1 passed");
        EXPECT_FAILS(Read.Remove(-2), "current max level is 0, but -2 passed");
        EXPECT_FAILS(Read.RemoveAll(), "RemoveAll must not be used during iteration");
        EXPECT_FAILS(Read.Sort([](const Ev&, const Ev&) { return 0; }), "Sorting during foreach loop is not allowed");
    }
    EXPECT_THAT(Values(Read), ElementsAre(1));
}

TEST_F(Pools, NextFrameSignalsAreReadableForExactlyTheFrameAfter) {
    NfWrite.AddNf().Set(1);
    NfWrite.AddNf().Set(2);
    EXPECT_TRUE(NfRead.IsEmpty());
    Context.OnNextFrame();

    // What is added while reading belongs to the following frame, so the loop does not meet its
    // own output and the readable signals stay 1, 2.
    for (const NfCmd cmd : NfRead)
        NfWrite.AddNf().Set(cmd.Value * 10);
    EXPECT_THAT(Values(NfRead), ElementsAre(1, 2));
    Context.OnNextFrame();

    EXPECT_EQ(NfWrite.AddNf().Value, 0) << "a reused slot is reset";
    EXPECT_THAT(Values(NfRead), ElementsAre(10, 20));
    // The first boundary makes the blank signal added above readable, and the second drops it.
    Context.OnNextFrame();
    Context.OnNextFrame();
    EXPECT_TRUE(NfRead.IsEmpty());

    NfWrite.AddNf();
    // RemoveAll also discards signals still waiting for the boundary, so the next frame has
    // nothing to show.
    NfRead.RemoveAll();
    Context.OnNextFrame();
    EXPECT_TRUE(NfRead.IsEmpty());
}

TEST_F(Pools, TheBoundaryDropsOneFrameSignalsAndClearDropsEverything) {
    WriteAll({1});
    NfWrite.AddNf();
    const QuorDataPtr ptr = AddRecord(3);
    Context.OnNextFrame();
    EXPECT_TRUE(Read.IsEmpty());
    EXPECT_EQ(Records.Get(ptr).Value, 3);

    WriteAll({1});
    NfWrite.AddNf();
    Context.Clear();
    EXPECT_TRUE(Read.IsEmpty() && NfRead.IsEmpty() && Records.IsEmpty());
    EXPECT_FALSE(Records.IsPtrValid(ptr));
    // A signal waiting at the time of Clear must not surface at the next boundary.
    Context.OnNextFrame();
    EXPECT_TRUE(NfRead.IsEmpty());
    // Slot 0 is handed out again, but with generation 2: Clear does not restart the generations,
    // so a pointer taken before it cannot match the new record.
    EXPECT_EQ(AddRecord(4), (QuorDataPtr{TypeId::Of<Data>(), 2, 0}));
}

TEST_F(Pools, ADataPointerNamesOnlyItsOwnLiveRecord) {
    const QuorDataPtr stale = AddRecord(1);
    Records.Remove(stale);
    const QuorDataPtr ptr = AddRecord(2);
    const TypeId type = TypeId::Of<Data>();
    EXPECT_EQ(ptr, (QuorDataPtr{type, stale.Gen + 1, stale.EntryPtr}));

    // The four cases are an outdated generation, a default pointer, a pointer of another type and
    // a slot that was never used. Removing through any of them does nothing, as the last check of
    // the test shows.
    for (const QuorDataPtr& invalid : {stale, {}, {TypeId::Of<Ev>(), ptr.Gen, ptr.EntryPtr}, {type, 1, 99}}) {
        EXPECT_FALSE(Records.IsPtrValid(invalid));
        EXPECT_FAILS(Records.Get(invalid), "ptr is invalid");
        Records.Remove(invalid);
    }
    EXPECT_FAILS(Records.Get(std::nullopt), "ptr is null");
    // A negative slot is an error, not merely an invalid pointer.
    EXPECT_THROW(Records.IsPtrValid(QuorDataPtr{type, 1, -1}), Core::IndexError);
    EXPECT_THROW(Records.GetPtr(), Core::IndexError);
    EXPECT_EQ(Records.Get(ptr).Value, 2);
}

TEST_F(Pools, DataChangedInALoopNeverRevivesAStalePointer) {
    const QuorDataPtr first = AddRecord(1);
    for ([[maybe_unused]] const Data& record : Records) {
        EXPECT_EQ(Records.GetPtr(), first);
        EXPECT_FAILS(Records.GetPtr(1), "current max level is 0, but 1 passed");
        EXPECT_THROW(Records.GetPtr(-2), Core::IndexError);
        // The Add that fills in a pointer is refused inside a loop, while the plain Add below is
        // queued.
        EXPECT_FAILS(AddRecord(9), "is not supported during iteration");
        Records.Remove(first);
        Records.Add().Set(2);
        EXPECT_TRUE(Records.IsPtrValid(first));
    }
    // The record 2 was added while the first one still held its slot, so it got another. The slot
    // came free when the loop ended, and 3 now reuses it under a new generation, which keeps the
    // old pointer invalid.
    EXPECT_EQ(AddRecord(3).EntryPtr, first.EntryPtr);
    EXPECT_FALSE(Records.IsPtrValid(first));
    EXPECT_THAT(Values(Records), ElementsAre(2, 3));
    for (const Data& record : Records)
        EXPECT_EQ(&Records.Get(Records.GetPtr()), &record);
}

TEST_F(Pools, AnEntryTypeHasOnePoolOfOneKind) {
    IQuorSignalWrite<Ev> fetched;
    EXPECT_THROW(fetched.Add(), Core::NullError);
    Context.Get(fetched);
    fetched.Add().Set(1);
    EXPECT_THAT(Values(Read), ElementsAre(1));

    IQuorDataFull<Data> full;
    Context.Get(full);
    full.Add().Set(2);
    EXPECT_THAT(Values(Context.GetDataGetter<Data>()), ElementsAre(2));

    // The first request fixes the kind of the pool. Asking for the other kind fails although the
    // type has both markers, and leaves the existing pool with its record.
    struct Both : IQuorEntrySignal, IQuorEntryNfSignal {};
    Context.GetSignalWrite<Both>().Add();
    EXPECT_THROW(Context.GetNfSignalRead<Both>(), Core::CastError);
    EXPECT_EQ(Context.GetSignalRead<Both>().Count(), 1);
}

} // namespace
} // namespace EcsTest
