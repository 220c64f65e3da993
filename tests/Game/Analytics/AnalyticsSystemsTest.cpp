/*
 * Runs the real game through GameDriver and pins the analytics events it sends, with their
 * parameters. A test prepares saved models or writes events and commands, lets the game act on
 * them by taps, steps or waiting, and then reads what was sent under one event name. The
 * ElementsAre lists are exact, so an extra, missing or reordered event fails as well as a wrong
 * value.
 */
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/GameStats/GameStatsService.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Tutorial/TutorialEntries.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(AnalyticsSystems, PurchasesAreReportedWithWhatIsLeftAfterThem) {
    GameDriver game;
    game.RelaunchWith([](ModelGame& model) {
        model.Player->Ms = 200;
        model.Loc->RestartsCount = 4;
        model.Dorm->EcsDto = {{2}};
    });
    game.TapOn("mine_1/upgrade");
    game.TapOn("closet/unlock");
    game.TapOn("buy_one");

    // Each balance is what remains after its own purchase: 200 - 40 = 160, 160 - 50 = 110, 110 -
    // 10 = 100.
    EXPECT_THAT(game.SentEvents("res_gold"),
                ElementsAre(FieldsAre("res_gold", "lvl=1 wave=1 restarts=4 gold=40 balance_gold=160 source=stone_mine"),
                            FieldsAre("res_gold", "lvl=1 wave=1 restarts=4 gold=50 balance_gold=110 source=training"),
                            FieldsAre("res_gold", "lvl=1 wave=1 restarts=4 gold=10 balance_gold=100 source=unit")));
    EXPECT_THAT(game.SentEvents("res_units"),
                ElementsAre(FieldsAre("res_units", "lvl=1 wave=1 restarts=4 units=1 max_unit_lvl=2 units_left=2")));
}

TEST(AnalyticsSystems, OnlyResourcesThatTheClosetTakesAreReported) {
    GameDriver game;
    game.RelaunchWith([](ModelGame& model) {
        model.Player->ResIdToCount = {{"wood", 10}, {"stone", 5}};
        model.Closet = {.IsUnlocked = true, .WeaponIdx = 1, .EcsDto = ClosetEcsDto{1}};
        model.Mines->EcsDto->All[0].SlotIdxToDollLvl[0] = 1;
    });
    game.Wait(3);

    // The event tells of 8 wood left and the model ends with 9, so one wood came in after the
    // closet took its 2. The exact list below shows that this gain sends no event.
    EXPECT_EQ(game.Model().Player->ResIdToCount["wood"], 9);
    EXPECT_THAT(game.SentEvents("res_mines"),
                ElementsAre(FieldsAre("res_mines", "lvl=1 wave=1 restarts=0 res_type=wood balance=8 source=equip"),
                            FieldsAre("res_mines", "lvl=1 wave=1 restarts=0 res_type=stone balance=3 source=equip")));
}

TEST(AnalyticsSystems, ProgressIsReportedInTheRunThatMakesIt) {
    GameDriver game;
    game.Service<GameStatsService>().AddOfflineSecs(180);
    EXPECT_THAT(game.SentEvents("lvl"), IsEmpty());

    // The wave is passed a frame before the location changes, so its event still carries lvl=1 and
    // the change adds one with lvl=2 and wave=0.
    game.Write<BattleWavePassedEv>().Set(1);
    game.Write<TutorialEndedEv>().Set(ETutorialId::T18SendUnits, 2.01f);
    game.Step();
    game.Write<LocChangeCmd>();
    game.Step();

    // The 180 offline seconds show as real_mins=3 while mins stays 0. The time spent is measured,
    // so only its form is matched.
    EXPECT_THAT(game.SentEvents("lvl"),
                ElementsAre(FieldsAre("lvl", MatchesRegex("lvl=1 wave=1 time_spent=0\\.[0-9]+ gold_earned=10 "
                                                          "balance=110 restarts=0 mins=0 real_mins=3")),
                            FieldsAre("lvl", "lvl=2 wave=0 restarts=0 mins=0 real_mins=3")));
    // The 2.01 seconds are reported as 3, not cut down to 2.
    EXPECT_EQ(game.SentEvents("tutorial").back().Params, "step=18 step_name=T18SendUnits time_spent=3");
}

TEST(AnalyticsSystems, TimeIsReportedEachMinuteUpToTwentyAndThenEveryFive) {
    // Seven minutes are added to each start, and the start itself is not reported. From 18 the
    // game passes 19 to 25 and reports 19, 20 and 25; from 25 it passes 26 to 32 and reports only
    // 30.
    const std::pair<int, std::string> cases[] = {{0, "1 2 3 4 5 6 7 "}, {18, "19 20 25 "}, {23, "25 30 "}, {25, "30 "}};
    for (const auto& [minsAtStart, expected] : cases) {
        GameDriver game;
        game.Ctx().Models().Stats->SecsInGameFromInstall = static_cast<float>(minsAtStart * 60);
        game.Relaunch();
        for (int minute = 0; minute < 7; ++minute) {
            game.Service<GameStatsService>().AddInGameSecs(60);
            game.Step(2);
        }

        std::string reported;
        for (const SentEvent& event : game.SentEvents("time_passed"))
            reported += event.Param("mins") + ' ';
        EXPECT_EQ(reported, expected);
    }
}

} // namespace
} // namespace Game
