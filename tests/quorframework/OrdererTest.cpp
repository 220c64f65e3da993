/*
 * Tests the run order derived from signal fields, explicit links and priorities. Tiny systems are
 * declared by macro, and Ordered turns a list of them into either the resulting names or the
 * failure text, so tables of cases can cover both outcomes. ExpectOrders repeats each case in
 * verbose mode, which must not change the result. The last tests look at the text of cycle reports
 * and call the final check directly.
 */
#include "quorframework/Ordering/QuorOrderer.h"
#include "quorframework/Ordering/QuorOrdererSortingException.h"
#include "quorframework/Ordering/QuorOrdererTpSort.h"
#include "quorframework/QuorTestSupport.h"

namespace EcsTest {
namespace {

// Each number makes a distinct signal type, so Read<1> is linked to Write<1> but not to Write<2>.
template <int Signal>
using Read = IQuorSignalRead<Numbered<IQuorEntrySignal, Signal>>;
template <int Signal>
using Write = IQuorSignalWrite<Numbered<IQuorEntrySignal, Signal>>;
using Nothing = QuorEcsHandle;

/// A system with up to two fields, in this order.
template <class First = Nothing, class Second = Nothing>
struct With : IQuorSystem {
    First One;
    Second Two;
    QUOR_INJECT(With, One, Two)
};

// SYSTEM(name, (fields), attributes)
#define UNWRAP(...) __VA_ARGS__
// The fields come in parentheses so that their commas don't split the macro arguments.
// SYSTEM(AToB, (Read<1>, Write<2>)) derives AToB from With<Read<1>, Write<2>>.
#define SYSTEM(Name, Fields, ...)                                                                                      \
    struct Name : With<UNWRAP Fields> {                                                                                \
        QUOR_INJECT_DERIVED(Name, With)                                                                                \
        QUOR_ORDER(__VA_ARGS__)                                                                                        \
    }

SYSTEM(Plain, ());
SYSTEM(WritesA, (Write<1>));
SYSTEM(AlsoWritesA, (Write<1>));
SYSTEM(WritesB, (Write<2>));
SYSTEM(ReadsA, (Read<1>));
SYSTEM(ReadsB, (Read<2>));
SYSTEM(ReadsBThenA, (Read<2>, Read<1>));
SYSTEM(AToB, (Read<1>, Write<2>));
SYSTEM(BToA, (Read<2>, Write<1>));
SYSTEM(AToA, (Read<1>, Write<1>));
SYSTEM(ReadsOthers, (IQuorNfSignalRead<NfCmd>, IQuorDataGet<Data>));
SYSTEM(WritesOthers, (IQuorNfSignalWrite<NfCmd>, IQuorDataFull<Data>));
SYSTEM(AfterPlain, (), QuorAfter<Plain>());
SYSTEM(BeforePlain, (), QuorBefore<Plain>());
SYSTEM(AfterItself, (), QuorAfter<AfterItself>());
SYSTEM(ReadsABeforeItsWriter, (Read<1>), QuorBefore<WritesA>());
SYSTEM(Early, (), QuorBeforeAll(0));
SYSTEM(EarlyWritesA, (Write<1>), QuorBeforeAll(0));
SYSTEM(EarlyReadsA, (Read<1>), QuorBeforeAll(0));
SYSTEM(EarliestReadsB, (Read<2>), QuorBeforeAll(100));
SYSTEM(Late, (), QuorAfterAll(0));
SYSTEM(LateWritesA, (Write<1>), QuorAfterAll(0));
SYSTEM(Latest, (), QuorAfterAll(1));
SYSTEM(LatestReadsA, (Read<1>), QuorAfterAll(1));
SYSTEM(EarlyThenLate, (), QuorBeforeAll(0), QuorAfterAll(0));
SYSTEM(NegativePriority, (), QuorBeforeAll(-1));

// Has its own QuorBeforeAll and inherits QuorAfterAll from Late; the tests expect it to run late.
struct EarlyOverLateBase : Late {
    QUOR_INJECT_DERIVED(EarlyOverLateBase, Late)
    QUOR_ORDER(QuorBeforeAll(0))
};

// Its own field counts before the inherited one, so writers of signal 2 are placed ahead of
// writers of signal 1.
struct ReadsBOverReadsA : ReadsA {
    Read<2> Own;
    QUOR_INJECT_DERIVED(ReadsBOverReadsA, ReadsA, Own)
};

template <class... Systems>
const QuorTypeList List = {TypeId::Of<Systems>()...};

/// The names in run order, or the text of the failure.
std::string Ordered(const QuorTypeList& listed, bool isVerbose = false) {
    // Order works in place, so it gets a copy and the original remains for comparison.
    QuorTypeList systems = listed;
    try {
        QuorOrderer::Order(systems, isVerbose);
    } catch (const Core::Exception& failure) {
        // A failed ordering must leave the list as it was.
        EXPECT_EQ(systems, listed);
        // The sorting exception's what() is only a short hint, so the full message is used where
        // there is one.
        const auto* sorting = dynamic_cast<const QuorOrdererSortingException*>(&failure);
        return sorting ? sorting->GetFullMsg() : failure.what();
    }
    std::string names;
    for (TypeId system : systems)
        names.append(names.empty() ? "" : " ").append(system.Name());
    return names;
}

struct Case {
    QuorTypeList Listed;
    const char* Expected;
};

void ExpectOrders(std::initializer_list<Case> cases) {
    for (const auto& [listed, expected] : cases) {
        EXPECT_EQ(Ordered(listed), expected);
        EXPECT_EQ(Ordered(listed, true), expected);
    }
}

// Writers move to just before the first reader, grouped by its field order and otherwise in listed
// order: ReadsBThenA gets WritesB, then AlsoWritesA and WritesA. Data and commands sent through
// NfWrite create no order, so ReadsOthers keeps its place before WritesOthers.
TEST(Orderer, PlacesWritersRightBeforeTheirFirstReaderInTheOrderOfItsFields) {
    ExpectOrders({
        {List<>, ""},
        {List<ReadsA, Plain, WritesA>, "WritesA ReadsA Plain"},
        {List<ReadsBThenA, AlsoWritesA, WritesA, WritesB>, "WritesB AlsoWritesA WritesA ReadsBThenA"},
        {List<ReadsBOverReadsA, WritesA, WritesB>, "WritesB WritesA ReadsBOverReadsA"},
        {List<ReadsB, AToB, WritesA>, "WritesA AToB ReadsB"},
        {List<ReadsOthers, ReadsA, WritesOthers>, "ReadsOthers ReadsA WritesOthers"},
    });
}

// QuorAfter draws in a system that wasn't listed, whereas QuorBefore does not: AfterPlain brings
// Plain along, BeforePlain stays without it. A lone system linked to itself passes, unlike the
// same system in a longer list.
TEST(Orderer, FollowsExplicitLinks) {
    ExpectOrders({
        {List<AfterPlain, Plain, BeforePlain>, "BeforePlain Plain AfterPlain"},
        {List<WritesA, AfterPlain>, "WritesA Plain AfterPlain"},
        {List<WritesA, BeforePlain>, "WritesA BeforePlain"},
        {List<AfterItself>, "AfterItself"},
    });
}

// QuorBeforeAll(n) counts as n + 1 and QuorAfterAll(n) as -(n + 1); systems without either have 0,
// and higher numbers run first. Priority spreads along signals: EarliestReadsB has 101, so AToB
// and WritesA, which feed it, move ahead of Early with 1. Likewise LateWritesA pulls AToB and
// ReadsB down to -1.
TEST(Orderer, SortsByPriorityAndSpreadsIt) {
    ExpectOrders({
        {List<Latest, Late, Plain, Early, EarliestReadsB>, "EarliestReadsB Early Plain Late Latest"},
        {List<Plain, Early, EarliestReadsB, AToB, WritesA>, "WritesA AToB EarliestReadsB Early Plain"},
        {List<ReadsB, AToB, LateWritesA, Plain>, "Plain LateWritesA AToB ReadsB"},
        {List<EarlyThenLate, Plain>, "Plain EarlyThenLate"},
        {List<EarlyOverLateBase, Plain>, "Plain EarlyOverLateBase"},
    });
}

// With only a QuorBeforeAll system present, the readers of its signal stay at 0, ahead of Plain
// here. Adding Late moves those readers, and whatever follows them, behind it. EarlyReadsA has a
// priority of its own and stays early.
TEST(Orderer, AnAfterAllSystemAlsoDrawsInWhatFollowsABeforeAllSystem) {
    ExpectOrders({
        {List<ReadsB, AToB, ReadsA, Plain, EarlyWritesA>, "EarlyWritesA AToB ReadsB ReadsA Plain"},
        {List<ReadsA, ReadsB, AToB, Plain, EarlyWritesA, Late>, "EarlyWritesA Plain Late ReadsA AToB ReadsB"},
        {List<EarlyReadsA, Plain, EarlyWritesA, Late>, "EarlyWritesA EarlyReadsA Plain Late"},
    });
}

// A spread priority may not contradict a declared one: EarliestReadsB hands 101 to AToB and on to
// EarlyWritesA, which declares 1. The second pair is refused although -2 already sorts after -1.
TEST(Orderer, ReportsPrioritiesThatClash) {
    ExpectOrders({
        {List<EarliestReadsB, AToB, EarlyWritesA>,
         "system EcsTest.EarlyWritesA should go before EcsTest.EarliestReadsB (priority: 101), "
         "but EcsTest.EarlyWritesA specifies priority 1"},
        {List<LateWritesA, LatestReadsA>,
         "system EcsTest.LatestReadsA should go after EcsTest.LateWritesA (priority: -1), "
         "but EcsTest.LatestReadsA specifies priority -2"},
        {List<Plain, NegativePriority>, "priority must be >= 0"},
    });
}

TEST(Orderer, ReportsCyclesWithTheGroupOrWhenVerboseTheStage) {
    const auto text = [](const char* desc, const char* priority, const char* type) {
        return fmt::format("failed to order\ndesc: {}\nsystems priority: {}\ntype: {}", desc, priority, type);
    };
    EXPECT_EQ(Ordered(List<Plain, AfterItself>), text("", "0", "self-cyclic\nAfterItself"));
    // The self-cycle of AToA is reported ahead of the longer cycle between the other two.
    EXPECT_EQ(Ordered(List<AToB, BToA, AToA>), text("", "0", "self-cyclic\nAToA"));
    EXPECT_EQ(Ordered(List<AToB, BToA>), text("", "0", "cycle\n-> AToB -> BToA -> AToB "));
    // The priority of EarliestReadsB has spread to both systems of the cycle, so the report shows
    // group 101 and the path runs on to EarliestReadsB.
    EXPECT_EQ(Ordered(List<BToA, AToB, EarliestReadsB>),
              text("", "101", "cycle\n-> AToB -> BToA -> AToB -> EarliestReadsB "));

    // Verbose reports name the stage that found the cycle and leave the priority blank.
    EXPECT_EQ(Ordered(List<AToB, BToA>, true),
              text("sanitize after consuming/producing", "", "cycle\n-> AToB -> BToA -> AToB "));
    EXPECT_EQ(
        Ordered(List<WritesA, ReadsABeforeItsWriter>, true),
        text("sanitize after QuorAfter/QuorBefore", "", "cycle\n-> WritesA -> ReadsABeforeItsWriter -> WritesA "));
}

TEST(Orderer, TheFinalCheckNamesAPrevSystemThatStandsTooLate) {
    QuorTypeLinks prevSystems;
    prevSystems.Add(TypeId::Of<ReadsA>(), TypeId::Of<Plain>());
    prevSystems.Add(TypeId::Of<ReadsA>(), TypeId::Of<WritesA>());
    // Plain is required before ReadsA but isn't in the list, so that link is ignored and the order
    // passes.
    QuorOrdererTpSort::ThrowOnFinalCheck(List<WritesA, ReadsA>, prevSystems);
    try {
        QuorOrdererTpSort::ThrowOnFinalCheck(List<ReadsA, WritesA>, prevSystems);
        // Reached only when nothing was thrown, since otherwise the test would pass without
        // checking any message.
        FAIL() << "the order passed";
    } catch (const QuorOrdererSortingException& failure) {
        EXPECT_STREQ(failure.what(), "failed to order, use editor tool menu to get more info");
        EXPECT_EQ(failure.GetFullMsg(), "failed to order\ndesc: final check\nsystems priority: 0\ntype: unknown\n"
                                        "EcsTest.WritesA must go before EcsTest.ReadsA.\n"
                                        "resulted order:\nReadsA,\nWritesA,\n");
    }
}

} // namespace
} // namespace EcsTest
