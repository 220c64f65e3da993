/*
 * Exercises the dorm through its buttons and commands: prices, purchases, merges by button or by
 * touch, and what survives a restart or a change of location. Prices depend on the total power of
 * all dolls, wherever they are, and a doll's power doubles with each level. Merging thus leaves
 * the price alone, while losing a doll lowers it. The merge tests build a tower of dolls and let
 * game time pass, and the purchase tests compare button texts, sprites and balance.
 */
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "support/game/DollsGame.h"

#include <gtest/gtest.h>

namespace Game {

namespace {

using Lvls = std::vector<int>;

// The fixture's dorm holds 6, and its prices by power are 0, 10, 10, 10, 20, and then a tenth more each.
TEST(Dorm, TheButtonsShowWhatTheyWillBuyAndBuyIt) {
    // With one level 1 doll and 49 ms, the batch costs 10 + 10 + 10 = 30 and leaves 19, too little
    // for the next at 20. An empty dorm with 100 ms is filled for 0 + 10 + 10 + 10 + 20 + 22 = 72.
    // A level 3 doll in a mine has power 4, so the next doll costs 20. If not even one is
    // affordable, the batch button shows the price of one.
    const struct {
        DollLevels Dolls;
        float Ms;
        std::string Button, Price, Look;
        std::size_t CountAfter;
        float MsAfter;
    } cases[] = {
        {{}, 0, "buy_one", "0", "green", 1, 0},
        {{{1}}, 10, "buy_one", "10", "green", 2, 0},
        {{{1}}, 9, "buy_one", "10", "grey", 1, 9},
        {{{1}}, 9, "buy_max", "10", "grey", 1, 9},
        {{{1}}, 49, "buy_max", "30", "green", 4, 19},
        {{}, 100, "buy_max", "72", "green", 6, 28},
        {{{}, {3}}, 25, "buy_one", "20", "green", 1, 5},
        {{{1, 1, 1, 1, 1, 1}}, 100, "buy_one", "24", "locked", 6, 100},
        {{{1, 1, 1, 1, 1, 1}}, 100, "buy_max", "24", "locked", 6, 100},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Dolls << ", " << test.Button << " with " << test.Ms);
        DollsGame game(test.Dolls, test.Ms);
        EXPECT_EQ(game.Text(test.Button + "/price"), test.Price);
        EXPECT_EQ(game.SpriteOf(test.Button), "ui/button_" + test.Look);
        game.TapOn(test.Button);
        EXPECT_EQ(game.Ents<DormDollComp>().size(), test.CountAfter);
        EXPECT_EQ(game.Text("dorm/counter"), std::to_string(test.CountAfter) + "/6");
        EXPECT_FLOAT_EQ(game.Ms(), test.MsAfter);
    }
}

TEST(Dorm, AFullDormKeepsItsButtonsLockedWhileADollIsCarriedOut) {
    DollsGame game({{1, 1, 1, 1, 1, 1}}, 100);
    game.Carry(game.DormDollPos(0), game.SlotPos(0, 0));
    // Five dolls are left in the dorm, but the sixth place is reserved until the carried doll has
    // settled elsewhere.
    for (const char* button : {"buy_one", "buy_max"})
        EXPECT_EQ(game.SpriteOf(button), "ui/button_locked") << button;

    game.Release();
    ASSERT_EQ(game.Dolls(), (DollLevels{{1, 1, 1, 1, 1}, {1}}));
    for (const char* button : {"buy_one", "buy_max"})
        EXPECT_EQ(game.SpriteOf(button), "ui/button_green") << button;
}

TEST(Dorm, OnlyTheFirstPurchaseOfARunIsMade) {
    DollsGame game;
    // Both commands fall into the same run. The first asks for one doll and the second for a
    // batch, so a single doll at the end shows that the second was dropped.
    game.Write<DormPurchaseDollCmd>().Set(false);
    game.Write<DormPurchaseDollCmd>().Set(true);
    game.Step(2);
    EXPECT_EQ(game.Dolls().Dorm, Lvls{1});
}

TEST(Dorm, TheBatchPriceFollowsTheBalance) {
    DollsGame game({{1}}, 0);
    // The balance goes 10, 19, 20, 55, 49, 0. At 55 four dolls cost 10 + 10 + 10 + 20 = 50, and at
    // 49 three cost 30. At 0 the price of a single doll is shown.
    const std::pair<float, std::string> steps[] = {{10, "10"}, {9, "10"},  {1, "20"},
                                                   {35, "50"}, {-6, "30"}, {-49, "10"}};
    for (const auto& [delta, price] : steps) {
        game.Service<MoneyService>().ChangeMs(delta, ESource::Mine,
                                              game.Ctx().QuorPools().GetSignalWrite<MsChangedEv>());
        game.Step();
        EXPECT_EQ(game.Text("buy_max/price"), price) << game.Ms();
        EXPECT_EQ(game.SpriteOf("buy_one"), game.Ms() >= 10 ? "ui/button_green" : "ui/button_grey");
    }
}

TEST(Dorm, ADollLostInBattleLowersThePrice) {
    DollsGame game({{1}});
    const QuorEnt fighterEnt = game.Ctx().Quor().Ecs().CreateEnt();
    // A doll that is in neither the dorm nor a mine still counts. Its power of 2, the first doll
    // and the bought one make 4, hence the price of 20.
    game.Ctx().Quor().Ecs().GetCompFull<DollComp>().Add(fighterEnt).Lvl = 2;
    game.TapOn("buy_one");
    ASSERT_EQ(game.Text("buy_one/price"), "20");

    // The doll is destroyed before the event is written, so a recount in the next run finds a
    // power of 2 and a price of 10.
    game.Ctx().Quor().Ecs().DestroyEnt(fighterEnt);
    game.Write<BattleUnitDeathEv>().Set(BattleTeamsHelper::PlayerId, {}, 0);
    game.Step();
    EXPECT_EQ(game.Text("buy_one/price"), "10");
}

TEST(Dorm, TheAutoMergeButtonCascadesUpToTheTopLevelAtAnUnchangedPrice) {
    // In the first case 1 and 1 give a 2, which meets the other 2 to give a 3, which meets the
    // other 3 to give a 4. Its power is 8 before and after, so the price must not move. Expected
    // levels are in ascending order to match the sorted result.
    const std::pair<Lvls, Lvls> cases[] = {
        {{3, 2, 1, 1}, {4}}, {{1, 1, 1, 1, 1}, {1, 3}}, {{4, 3, 3}, {4, 4}}, {{1, 2, 4, 4}, {1, 2, 4, 4}}};
    for (const auto& [before, after] : cases) {
        DollsGame game({before});
        const std::string price = game.Text("buy_one/price");
        // The button is ready just where a pair below the top level exists. Two 4s are no such
        // pair.
        EXPECT_EQ(game.IsShown("auto_merge/ready"), before != after);
        game.TapOn("auto_merge");

        Lvls lvls = game.Dolls().Dorm;
        std::ranges::sort(lvls);
        EXPECT_EQ(lvls, after);
        EXPECT_EQ(game->Scene().FindAll<WorldDormDoll>().size(), after.size());
        EXPECT_TRUE(game.IsShown("auto_merge/not_ready"));
        EXPECT_EQ(game.Text("buy_one/price"), price);
        EXPECT_EQ(game.Exceptions(), "");
    }
}

/// Stacks the dorm's dolls into a tower, bottom first, so that each touches its neighbours only.
void Stack(DollsGame& game) {
    Vector2 pos(0, game.DormDollPos(0).y);
    // Neighbours stand 1.24 apart and touch, while the first and third doll are 2.48 apart and
    // don't.
    for (int idx = 0; idx < Count(game.Ents<DormDollComp>()); ++idx, pos.y += 1.24f) {
        SceneObject& doll = game.ViewOf(game.DormDoll(idx)).GetObject();
        doll.SetPosition(pos);
        doll.SetRotation(0);
    }
}

TEST(Dorm, EqualDollsMergeAfterTouchingForThreeSecondsAndTheResultWaitsAgain) {
    DollsGame game({{2, 1, 1}});
    Stack(game);
    game.Service<TutorialService>().EnableAutoMergeOnCollide();
    // Nothing may happen before three seconds. At 3.3 the two 1s have become a 2 that rests on the
    // other 2. At 5.8 the new pair has touched for less than three seconds, and at 6.5 it has
    // merged. Without a fresh wait the 3 would appear too early.
    game.Wait(2.8);
    EXPECT_EQ(game.Dolls().Dorm, (Lvls{2, 1, 1}));
    game.Wait(0.5);
    EXPECT_EQ(game.Dolls().Dorm, (Lvls{2, 2}));
    EXPECT_TRUE(game.ViewOf(game.DormDoll(1)).GetObject().FindInChildren<ParticleEmitter>()->IsPlaying());
    game.Wait(2.5);
    EXPECT_EQ(game.Dolls().Dorm, (Lvls{2, 2}));
    game.Wait(0.7);
    EXPECT_EQ(game.Dolls().Dorm, Lvls{3});
}

TEST(Dorm, TouchingDollsStayApartAtTheTopLevelInTheTutorialAndWhenOneIsLifted) {
    DollsGame top({{4, 4}});
    Stack(top);
    top.Service<TutorialService>().EnableAutoMergeOnCollide();
    top.Wait(5);
    EXPECT_EQ(top.Dolls().Dorm, (Lvls{4, 4}));

    DollsGame game({{1, 1}});
    Stack(game);
    game.Wait(5);
    // Touching is recorded even while merging is off. Without a recorded contact the rest of the
    // test would prove nothing.
    ASSERT_TRUE(game.Get<DollComp>(game.DormDoll(0)).ViewAs<WorldDormDoll>()->OldestCollidedDoll());
    game.DragInWorld(game.DormDollPos(1), game.DormAirPos() + Vector2(3, 0));
    // Switched on after the dolls were parted. A contact that outlived the drag would already be
    // older than three seconds and would merge them now.
    game.Service<TutorialService>().EnableAutoMergeOnCollide();
    game.Wait(5);
    EXPECT_EQ(game.Dolls().Dorm, (Lvls{1, 1}));
}

TEST(Dorm, DollsBoughtAtAForcedSideLandInTheBoxUprightAndNotInATower) {
    DollsGame game;
    auto& tutorial = game.Service<TutorialService>();
    tutorial.ForceDollSpawnPos();
    game.TapOn("buy_one");
    EXPECT_NEAR(game.DormDollPos(0).x, game.Loc().Dorm().GetDollLeftSpawnPos().x, 0.01);
    // The first doll fell on the left. From here on all are forced to the right, where they could
    // pile up.
    tutorial.ChangeForcedDollSpawnPos();
    for (int idx = 1; idx < 4; ++idx) {
        game.Settle();
        game.TapOn("buy_one");
        EXPECT_NEAR(game.DormDollPos(idx).x, game.Loc().Dorm().GetDollRightSpawnPos().x, 0.01);
    }

    game.Settle();
    for (int idx = 0; idx < 4; ++idx) {
        EXPECT_TRUE(game.Loc().Dorm().IsPosInDragBounds(game.DormDollPos(idx)));
        // A doll standing on another is about 1.24 higher, which is accepted. A third on top would
        // be about 2.48 higher and fail.
        EXPECT_LT(game.DormDollPos(idx).y, game.DormDollPos(0).y + 2);
        // The remainder brings any number of turns into the range from -180 to 180, so 350 degrees
        // counts as a tilt of 10.
        EXPECT_LT(std::abs(std::remainder(game.ViewOf(game.DormDoll(idx)).GetObject().Rotation(), 360)), 45);
    }
}

TEST(Dorm, DollsComeBackInOrderAfterARestartAndStayBehindInALocationChange) {
    DollsGame game({{1, 3, 1}, {0, 2}, {1}});
    game.Relaunch();
    EXPECT_EQ(game.Dolls(), (DollLevels{{1, 3, 1}, {0, 2}, {1}}));
    EXPECT_EQ(game.Text("dorm/counter"), "3/6");

    // Dolls in the dorm and the mines are all left behind. With no power left, the first doll in
    // the new place is free again.
    game.Write<LocChangeCmd>();
    game.Step();
    EXPECT_TRUE(game.Ents<DollComp>().empty());
    EXPECT_EQ(game.Text("buy_one/price"), "0");
    EXPECT_EQ(game.Text("mine_0/counter"), "0/1");
    game.TapOn("buy_one");
    EXPECT_EQ(game.Ents<DormDollComp>().size(), 1u);
}

} // namespace

} // namespace Game
