/*
 * Plays the tutorial from outside, through taps, drags and waits, and compares its log, its sent
 * events and the visible controls with what each step should cause. Some tests follow the steps
 * from a new game, while others use GoTo to start from a save made for one step. FollowTo plays up
 * to a step and succeeds only if that step then holds the overlay up, so it can't be used for a
 * step that is skipped.
 */
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "TutorialGame.h"

#include <gtest/gtest.h>

#include <ranges>

namespace Game {

namespace {

using Strings = std::vector<std::string>;

// Works for a tutorial spread over several launches too, as a repeated or missing report breaks
// the count or the order. A failed ASSERT here ends only this helper, and the calling test runs
// on.
void ExpectEveryStepReportedOnceInOrder(const GameDriver& game) {
    const std::vector<SentEvent> events = game.SentEvents("tutorial");
    ASSERT_EQ(Count(events), TutorialGame::StepsCount);
    for (int step = 1; const SentEvent& event : events) {
        EXPECT_EQ(event.Param("step"), std::to_string(step));
        EXPECT_EQ(event.Param("step_name"), EnumName(TutorialGame::Id(step++)));
    }
}

TEST(Tutorial, LeadsANewPlayerIntoBattleOnEveryShapeOfScreen) {
    Strings expectedLog;
    for (int step = 1; step <= TutorialGame::StepsCount; ++step) {
        const auto add = [&](std::string_view what) {
            expectedLog.push_back(fmt::format("{} {}", EnumName(TutorialGame::Id(step)), what));
        };
        // An unbroken run leaves step 7 nothing to show, so its one line is "skipped", without
        // "started" or "completed".
        if (step == 7) {
            add("skipped");
            continue;
        }
        add("started");
        // Steps 9 and 13 first buy and then merge, while 16 logs only the merge. Step 9 thus gives
        // four lines: started, state PurchaseDolls, state MergeDolls, completed.
        if (step == 9 || step == 13)
            add("state PurchaseDolls");
        if (step == 9 || step == 13 || step == 16)
            add("state MergeDolls");
        add("completed");
    }

    // With a width of 540 these heights make screens of 16:9, 21:9 and 16:10, held upright.
    for (const int height : {960, 1260, 864}) {
        SCOPED_TRACE(height);
        GameDriver game({.IsTutorialOn = true, .IsShippedContent = true});
        game->ResizeScreen(540, height);
        TutorialFollower player(game);
        ASSERT_TRUE(player.FollowToEnd()) << game.Exceptions();

        EXPECT_EQ(game.Logs("Tutorial"), expectedLog);
        ExpectEveryStepReportedOnceInOrder(game);
        EXPECT_EQ(game.Ents<BattleDollComp>().size(), 2u);

        const auto& tutorial = game.Service<TutorialService>();
        EXPECT_FALSE(player.IsShown());
        // Steps switch these on for a while. One left on would go on limiting the player after the
        // tutorial.
        EXPECT_FALSE(tutorial.IsDollsDragDisabled() || tutorial.IsAutoMergeOnCollideDisabled() ||
                     tutorial.IsDollSpawnPosForced());
    }
}

TEST(Tutorial, ReportsWhatThePlayerDidBeforeTheStepThatAskedForIt) {
    TutorialGame game;
    // The launch has sent events already. They are dropped below, so that the text starts with the
    // player's first action.
    const std::size_t startEventsCount = game.SentEvents().size();
    ASSERT_TRUE(game.Player.FollowToEnd());

    std::string told;
    for (const SentEvent& event : game.SentEvents() | std::views::drop(startEventsCount)) {
        if (event.Name == "tutorial")
            told += event.Param("step") + ' ';
        else if (event.Name == "res_gold" || event.Name == "res_mines")
            told += event.Param("source") + ' ';
    }
    // Each action comes before the number of the step that asked for it: two purchases ("unit
    // unit"), then 1. Step 7 has a number as well, because a skipped step is reported too.
    EXPECT_EQ(told,
              "unit unit 1 2 3 unit unit 4 5 6 7 wood_mine 8 unit unit 9 10 stone_mine 11 training 12 unit unit 13 "
              "equip 14 15 unit 16 equip equip 17 18 ");
}

TEST(Tutorial, ReachesTheEndWhenTheGameIsRestartedDuringEachStep) {
    TutorialGame game;
    for (int step = 1; step <= TutorialGame::StepsCount; ++step) {
        // Step 7 is skipped and never has the overlay up, so FollowTo would fail on it.
        if (step == 7)
            continue;
        SCOPED_TRACE(step);
        ASSERT_TRUE(game.FollowTo(step));
        // The restart comes with a doll in mid-air, which must be neither lost nor stop the step
        // from showing again.
        if (!game.Dolls().Dorm.empty())
            game.Carry(game.DormDollPos(0), game.DormAirPos());
        game.Relaunch();
        ASSERT_EQ(game.ShownStep(), step);

        // Again half way through a step of several actions, or just after it.
        ASSERT_TRUE(game.WaitUntil([&] { return game.Player.DoNext(); }));
        game.Relaunch();
    }
    EXPECT_EQ(game.CurrentStep(), TutorialGame::StepsCount + 1);
    // 17 steps with two restarts each make 34 relaunches, and still each step is reported just
    // once.
    ExpectEveryStepReportedOnceInOrder(game);
}

TEST(Tutorial, DoesNothingWhenSwitchedOff) {
    GameDriver game;
    game.Wait(1);
    EXPECT_EQ(game.Logs("Tutorial"), Strings());
    EXPECT_TRUE(game.SentEvents("tutorial").empty());
    EXPECT_TRUE(game.Object("buy_max").IsActiveInScene());
}

TEST(Tutorial, GivesTheMoneyForTwoDollsAndSetsThemApart) {
    TutorialGame game;
    game.GoTo(4, {.Wood{2}}, 3);
    // The gift tops the money up to the price of two dolls and is not added to it: 3 becomes 20,
    // not 23.
    EXPECT_EQ(game.Ms(), 20);

    game.TapOn("buy_one");
    game.TapOn("buy_one");
    EXPECT_EQ(game.Ms(), 0);
    EXPECT_NEAR(game.DormDollPos(0).x, game.Loc().Dorm().GetDollLeftSpawnPos().x, 0.1);
    EXPECT_NEAR(game.DormDollPos(1).x, game.Loc().Dorm().GetDollRightSpawnPos().x, 0.1);
    EXPECT_EQ(game.ShownStep(), 5);
}

TEST(Tutorial, ADragStepRefusesEveryOtherMove) {
    // The first doll is the one the step teaches. The two of level 1 are a pair that would merge
    // if the step allowed it.
    const DollLevels dolls{.Dorm{2, 1, 1}, .Wood{0, 0}, .Stone{0}, .Closet = 0};
    DollLevels withMiner = dolls;
    withMiner.Wood = {2, 0};
    // Refused leaves out the place where the step wants its doll. Step 6, for one, leaves out
    // mine_0/slot_0, where the doll of level 2 would merge with its equal.
    const struct {
        int Step;
        DollLevels Dolls;
        Strings Refused;
    } cases[] = {
        {3, dolls, {"mine_0/slot_0/drop_area", "mine_1/slot_0/drop_area", "tutorial_target"}},
        {6, withMiner, {"mine_0/slot_1/drop_area", "tutorial_distributor", "tutorial_target"}},
        {10, withMiner, {"mine_0/slot_0/drop_area", "mine_1/slot_0/drop_area", "tutorial_distributor"}},
        {14, withMiner, {"mine_0/slot_0/drop_area", "mine_1/slot_0/drop_area", "tutorial_distributor"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Step);
        TutorialGame game;
        game.GoTo(c.Step, c.Dolls);
        // The doll is kept by entity and its position is asked for before each drag, since a
        // refused doll need not come back to the same spot.
        const QuorEnt taughtDoll = game.DormDoll(0);
        game.Settle();
        game.DragInWorld(game.DormDollPos(1), game.DormDollPos(2));
        for (const std::string& place : c.Refused) {
            game.Settle();
            game.DragInWorld(game.ViewOf(taughtDoll).Position(), game.Object(place).Position());
        }

        DollLevels after = game.Dolls();
        // Only the levels matter, not the order in the dorm, so they are sorted from high to low
        // as in the cases.
        std::ranges::sort(after.Dorm, std::greater());
        EXPECT_EQ(after, c.Dolls);
        EXPECT_EQ(game.ShownStep(), c.Step);
    }
}

TEST(Tutorial, TheHandWaitsForTheDollsToRestAndLeavesWhileOneIsDragged) {
    TutorialGame game;
    ASSERT_TRUE(game.FollowTo(2));
    game.Step(5);
    // The step is up, but its dolls are still moving, and a hand shown now would point to places
    // they are about to leave.
    EXPECT_FALSE(game.IsShown("tutorial/hand"));
    game.Settle();
    game.Step();
    EXPECT_TRUE(game.IsShown("tutorial/hand"));

    game.Carry(game.DormDollPos(0), game.DormAirPos());
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("tutorial/hand"));
    game.Release();
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown("tutorial/hand"); }));
}

TEST(Tutorial, ControlsAppearWithTheStepsThatTeachThem) {
    TutorialGame game;
    // Each text is the full set at that step, so a control that shows too early fails the test
    // just as a missing one does.
    const std::pair<int, std::string> expected[] = {
        {10, ""},         {11, "mine_1/upgrade "},     {15, ""},
        {16, "buy_max "}, {17, "buy_max auto_merge "}, {18, "buy_max auto_merge send_all "}};
    for (const auto& [step, names] : expected) {
        ASSERT_TRUE(game.FollowTo(step));
        EXPECT_EQ(game.ShownControls(), names) << step;
    }
}

TEST(Tutorial, APurchaseStepLeavesThePlayerFreeUntilThePriceIsEarned) {
    TutorialGame game;
    game.GoTo(8, {.Wood{3}});
    // The wait ends on the very frame the money reaches 30. The step takes it up one frame later,
    // hence 0 and then 8, and the overlay itself costs nothing.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Ms() >= 30; }));
    EXPECT_EQ(game.ShownStep(), 0);
    game.Step();
    EXPECT_EQ(game.ShownStep(), 8);
    EXPECT_EQ(game.Ms(), 30);
}

TEST(Tutorial, TheFirstSoldierIsShownForAWhileBeforeTheWeaponStep) {
    TutorialGame game;
    game.GoTo(14, {.Dorm{2}, .Closet = 0});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Player.DoNext(); }));
    ASSERT_TRUE(game.WaitUntil([&] { return !game.Player.IsShown(); }));

    // 0.9 and 0.2 seconds enclose a pause of about one second, in which step 14 is still current
    // but leaves dragging free.
    game.Wait(0.9);
    EXPECT_EQ(game.CurrentStep(), 14);
    EXPECT_FALSE(game.Service<TutorialService>().IsDollsDragDisabled());
    EXPECT_TRUE(game.IsInView(game.ScreenPos(game.Object("barrack/slot_0"))));
    game.Wait(0.2);
    EXPECT_EQ(game.ShownStep(), 15);

    // The first press lands on weapon 2, which doesn't satisfy the step, so the overlay has to
    // stay for a second press.
    game.TapOn("weapon/prev");
    EXPECT_EQ(game.Service<ClosetService>().WeaponIdx(), 2);
    EXPECT_EQ(game.ShownStep(), 15);
    game.TapOn("weapon/prev");
    EXPECT_EQ(game.CurrentStep(), 16);
}

TEST(Tutorial, AFingerPointsToNewEquipmentUntilItIsPicked) {
    TutorialGame game;
    const auto fingers = [&] {
        return std::pair(game.IsShown("armor/hint_finger"), game.IsShown("weapon/hint_finger"));
    };
    // With all steps done, the fingers seen here come from the game's own hints and not from a
    // step.
    game.GoTo(TutorialGame::StepsCount + 1, {.Closet = 0});
    EXPECT_EQ(fingers(), std::pair(false, true));
    game.TapOn("weapon/next");
    EXPECT_EQ(fingers(), std::pair(false, false));
    game.TapOn("weapon/prev");
    EXPECT_EQ(fingers(), std::pair(false, false));

    game.Service<BattleService>().ToNextWave();
    game.Write<BattleWavePassedEv>().Set(1);
    game.Step();
    EXPECT_EQ(fingers(), std::pair(true, true));
    game.TapOn("weapon/next");
    game.TapOn("armor/next");
    // The armor needed one press. The weapon's first press only returns to the one picked before
    // the wave, so its finger stays until the second press reaches the new one.
    EXPECT_EQ(fingers(), std::pair(false, true));
    game.TapOn("weapon/next");
    EXPECT_EQ(fingers(), std::pair(false, false));
}

} // namespace

} // namespace Game
