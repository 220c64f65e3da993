/*
 * Tests entity handles, component pools and filters. The Entities fixture holds one QuorEcs with
 * three component accessors and a filter for dolls that aren't busy, so changes made through the
 * accessors can be compared with what the filter yields. Handles are an id plus a generation,
 * which keeps an old handle from reaching the entity that later reuses its id. Filters are updated
 * by component changes, but these updates wait while the filter is being iterated. The last test
 * checks all this against membership recomputed from the components after random changes.
 */
#include "quorframework/QuorTestSupport.h"

#include <random>

namespace QuorFramework {

// Found by argument-dependent lookup, so it has to sit in the namespace of QuorEnt. Failures then
// print handles as id-generation, such as 0-3.
void PrintTo(QuorEnt ent, std::ostream* out) {
    *out << ent.ToString();
}

} // namespace QuorFramework

namespace EcsTest {
namespace {

std::vector<QuorEnt> Members(const QuorFilterBase& filter) {
    std::vector<QuorEnt> members;
    for (QuorEnt ent : filter)
        members.push_back(ent);
    return members;
}

struct Entities : testing::Test {
    // Declared first because the initialisers of the members below use it.
    QuorEcs Ecs;
    IQuorCompFull<DollComp> Dolls = Ecs.GetCompFull<DollComp>();
    IQuorCompFull<CargoComp> Cargo = Ecs.GetCompFull<CargoComp>();
    IQuorCompFull<BusyTag> Busy = Ecs.GetCompFull<BusyTag>();
    QuorFilter<DollComp>::Exc<BusyTag> Idle = Ecs.GetFilter<decltype(Idle)>();

    QuorEnt NewDoll() {
        const QuorEnt ent = Ecs.CreateEnt();
        Dolls.Add(ent);
        return ent;
    }
};

TEST_F(Entities, IdsAreReusedLatestFirstUnderNewGenerations) {
    const QuorEnt a = Ecs.CreateEnt(), b = Ecs.CreateEnt(), c = Ecs.CreateEnt();
    EXPECT_EQ(c, (QuorEnt{2, 1}));
    Ecs.DestroyEnt(a);
    Ecs.DestroyEnt(b);
    // A second destroy must do nothing; otherwise id 1 would be free twice and be handed out to
    // two entities.
    Ecs.DestroyEnt(b);
    EXPECT_FALSE(Ecs.IsEntAlive({1, 2})) << "the generation of a free id";
    // Destroying and creating each raise the generation, so 1-1 becomes 1-2 while free and 1-3
    // when reused. Id 1 was freed last and returns first.
    EXPECT_EQ(Ecs.CreateEnt(), (QuorEnt{1, 3}));
    EXPECT_EQ(Ecs.CreateEnt(), (QuorEnt{0, 3}));
    EXPECT_EQ(Ecs.CreateEnt(), (QuorEnt{3, 1}));

    // Covers outdated, default, negative and never issued handles; each must give false rather
    // than index out of range.
    for (QuorEnt dead : {a, b, {}, {-1, 1}, {5, 0}, {1000, 1}}) {
        EXPECT_FALSE(Ecs.IsEntAlive(dead)) << dead.ToString();
        EXPECT_FALSE(Dolls.Has(dead)) << dead.ToString();
    }
    // The generation is compared before the id.
    EXPECT_TRUE((QuorEnt{5, 1} < QuorEnt{2, 2} && QuorEnt{2, 1} > QuorEnt{1, 1} && !(a < a)));
}

TEST_F(Entities, ClearEndsEveryHandleAndKeepsPoolsAndFiltersWorking) {
    NewDoll();
    const QuorEnt old = NewDoll();
    Ecs.Clear();
    EXPECT_FALSE(Ecs.IsEntAlive(old) || Dolls.Has(old));
    EXPECT_FAILS(Dolls.Add(old), "1-1 is not alive");
    EXPECT_TRUE(Idle.IsEmpty());

    // Destroying a handle from before the Clear must not free id 1 again; the next two entities
    // still get ids 0 and 1.
    Ecs.DestroyEnt(old);
    NewDoll();
    NewDoll();
    // Ids restart at 0 after a Clear, but with generation 2, so the old 1-1 doesn't match the new
    // 1-2.
    EXPECT_THAT(Members(Idle), ElementsAre(QuorEnt{0, 2}, QuorEnt{1, 2}));
}

TEST_F(Entities, ComponentsAreChangedInPlaceAndStartInTheirDefaultState) {
    const QuorEnt ent = Ecs.CreateEnt();
    Cargo.AddOrGet(ent).Items = {1, 2};
    Ecs.GetCompGetter<CargoComp>().Get(ent).Items.push_back(3);
    // Forty more components push the storage to grow; the first one must keep its items.
    for (int i = 0; i < 40; ++i)
        Cargo.Add(Ecs.CreateEnt());
    EXPECT_THAT(Cargo.AddOrGet(std::optional(ent)).Items, ElementsAre(1, 2, 3));

    EXPECT_TRUE(Cargo.TryRemove(ent));
    EXPECT_FALSE(Cargo.TryRemove(ent));
    // Adding again after a removal must give an empty list, not the items left from the earlier
    // use.
    EXPECT_THAT(Cargo.Add(ent).Items, IsEmpty());
}

TEST_F(Entities, MisuseThrowsAndAStaleHandleLeavesItsSuccessorAlone) {
    const QuorEnt stale = NewDoll();
    Ecs.DestroyEnt(stale);
    const QuorEnt ent = Ecs.CreateEnt();
    EXPECT_FAILS(Dolls.Get(ent), "0-3 does not have DollComp");
    EXPECT_FAILS(Dolls.Remove(ent), "0-3 does not have DollComp");
    Dolls.Add(ent).Set(7);
    EXPECT_FAILS(Dolls.Add(ent), "0-3 already has DollComp");

    // Get reports a stale handle as lacking the component, while adding and removing report that
    // it isn't alive.
    EXPECT_FAILS(Dolls.Get(stale), "0-1 does not have DollComp");
    EXPECT_FAILS(Dolls.Add(stale), "0-1 is not alive");
    EXPECT_FAILS(Dolls.AddOrGet(stale), "0-1 is not alive");
    EXPECT_FAILS(Dolls.Remove(stale), "0-1 is not alive");
    EXPECT_FAILS(Ecs.GetPool(QuorCompTypeOf<DollComp>).RemoveWithoutCb(stale), "0-1 is not alive");
    Ecs.DestroyEnt(stale);

    // The asking calls take a null entity as a plain no; the ones below throw.
    EXPECT_FALSE(Dolls.Has(std::nullopt) || Dolls.TryRemove(std::nullopt));
    EXPECT_FAILS(Dolls.Get(std::nullopt), "ent is null");
    EXPECT_FAILS(Dolls.Add(std::nullopt), "ent is null");
    EXPECT_FAILS(Dolls.Remove(std::nullopt), "ent is null");

    // The entity with 7 is still there, so none of the calls with the stale handle touched the
    // reused id 0.
    EXPECT_EQ(Dolls.Get(Idle.GetAny()).Value, 7);
}

TEST_F(Entities, NewMembersGoLastAndTheLastFillsAGap) {
    EXPECT_FAILS(Idle.GetAny(), "filter is empty");
    EXPECT_EQ(Idle.TryGetAny(), std::nullopt);

    const QuorEnt a = NewDoll(), b = NewDoll(), c = NewDoll();
    Busy.Add(a);
    // Removing a from the list a, b, c moves the last member into its place, giving c, b. When a
    // returns it goes last: c, b, a.
    EXPECT_EQ(Idle.TryGetAny(), c);
    Busy.Remove(a);
    EXPECT_THAT(Members(Idle), ElementsAre(c, b, a));
}

TEST_F(Entities, ALateFilterStartsInTheOrderOfTheAliveList) {
    const QuorEnt a = NewDoll(), b = NewDoll();
    Ecs.CreateEnt();
    const QuorEnt c = NewDoll();
    Ecs.DestroyEnt(a);
    // Destroying a moves c to the front of the alive list, and a filter first requested now takes
    // its members from that list.
    EXPECT_THAT(Members(Ecs.GetFilter<QuorFilter<DollComp>>()), ElementsAre(c, b));
}

TEST_F(Entities, ALoopSeesItsFilterUnchangedUntilTheOutermostEnds) {
    const QuorEnt a = NewDoll(), b = NewDoll(), c = NewDoll();
    QuorEnt successor;
    std::vector<QuorEnt> visited;
    for (QuorEnt ent : Idle) {
        visited.push_back(ent);
        // The changes are made once only, in the first step of the outer loop.
        if (ent != a)
            continue;
        for ([[maybe_unused]] QuorEnt inner : Idle) {
            Ecs.DestroyEnt(b);
            successor = NewDoll();
            Dolls.Remove(a);
            Dolls.Add(a);
            // Leaving the inner loop must not apply the waiting changes, because the outer loop
            // still iterates.
            break;
        }
        EXPECT_THAT(Members(Idle), ElementsAre(a, b, c));
        // Only the filter waits; the component pools change at once. The loop therefore still
        // visits b although it is dead.
        EXPECT_FALSE(Dolls.Has(b));
    }
    EXPECT_THAT(visited, ElementsAre(a, b, c));
    EXPECT_EQ(successor.Id, b.Id);
    // The changes are applied in their original order: a, b, c loses b, gains the successor at the
    // end, loses a with the successor filling the gap, and gains a last.
    EXPECT_THAT(Members(Idle), ElementsAre(successor, c, a));
}

TEST_F(Entities, AnExceptionEndsTheIteration) {
    NewDoll();
    const auto destroyAndGet = [&] {
        for (QuorEnt ent : Idle) {
            Ecs.DestroyEnt(ent);
            Dolls.Get(ent);
        }
    };
    EXPECT_THROW(destroyAndGet(), Core::Exception);
    // Unwinding must end the iteration and apply the waiting removal; otherwise the filter would
    // stay frozen with a dead member.
    EXPECT_TRUE(Idle.IsEmpty());
}

TEST_F(Entities, ALoopOutlastsAClear) {
    const QuorEnt a = NewDoll(), b = NewDoll();
    std::vector<QuorEnt> visited;
    QuorEnt fresh;
    for (QuorEnt ent : Idle) {
        visited.push_back(ent);
        Ecs.Clear();
        // Each step clears the entity created by the step before, so only the last one remains at
        // the end.
        fresh = NewDoll();
    }
    EXPECT_THAT(visited, ElementsAre(a, b));
    EXPECT_THAT(Members(Idle), ElementsAre(fresh));
}

TEST_F(Entities, FiltersOverTheSameTypesAreEqual) {
    const QuorFilterBase both = Ecs.GetFilter<QuorFilter<DollComp, BusyTag>>();
    // The order of the listed types makes no difference, but an excluded type does.
    EXPECT_TRUE((both == Ecs.GetFilter<QuorFilter<BusyTag, DollComp>>()));
    EXPECT_FALSE(both == Idle);
    EXPECT_FALSE(Idle == Ecs.GetFilter<QuorFilter<DollComp>>());
    EXPECT_THROW(QuorFilter<DollComp>().IsEmpty(), Core::NullError);
}

TEST_F(Entities, FiltersMatchTheComponentsAfterRandomChanges) {
    const auto loaded = Ecs.GetFilter<QuorFilter<DollComp, CargoComp>>();
    const auto bare = Ecs.GetFilter<QuorFilter<DollComp>::Exc<CargoComp, BusyTag>>();
    const auto never = Ecs.GetFilter<QuorFilter<DollComp>::Exc<DollComp>>();
    // A fixed seed makes a failure repeatable. The 60 handles start out dead and are replaced by
    // real entities when first picked.
    std::mt19937 random(1);
    std::vector<QuorEnt> ents(60);

    const auto change = [&] {
        QuorEnt& ent = ents[random() % ents.size()];
        const auto toggle = [&](auto comps) {
            if (!comps.TryRemove(ent))
                comps.Add(ent);
        };
        // A slot is refilled only when its entity is dead, so the list never loses track of a live
        // one.
        if (!Ecs.IsEntAlive(ent))
            ent = Ecs.CreateEnt();
        switch (random() % 7) {
        case 0: Ecs.DestroyEnt(ent); break;
        case 1: toggle(Busy); break;
        case 2:
        case 3: toggle(Cargo); break;
        default: toggle(Dolls);
        }
    };
    // Builds the expected members from the component pools, independently of the filter under
    // test. Order is ignored since removals reshuffle it.
    const auto exactly = [&](auto isMember) {
        std::vector<QuorEnt> expected;
        std::ranges::copy_if(ents, std::back_inserter(expected), isMember);
        return testing::UnorderedElementsAreArray(expected);
    };

    for (int round = 0; round < 300; ++round) {
        change();
        // Odd rounds iterate loaded and even rounds bare, so most changes happen while one of them
        // is held and have to be caught up afterwards.
        for ([[maybe_unused]] QuorEnt ent : round % 2 ? QuorFilterBase(loaded) : QuorFilterBase(bare)) {
            for (int i = 0; i < 5; ++i)
                change();
        }
        ASSERT_THAT(Members(loaded), exactly([&](QuorEnt e) { return Dolls.Has(e) && Cargo.Has(e); }));
        ASSERT_THAT(Members(bare), exactly([&](QuorEnt e) { return Dolls.Has(e) && !Cargo.Has(e) && !Busy.Has(e); }));
        // Requires and excludes the same component, so nothing can ever match.
        ASSERT_TRUE(never.IsEmpty());
    }
}

} // namespace
} // namespace EcsTest
