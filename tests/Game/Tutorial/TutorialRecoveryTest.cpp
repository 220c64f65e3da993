// The player is free while some steps wait, and the game can be closed at any moment, so a step may find a world that
// the steps before it did not leave. None may stop the game or trap the player.

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "TutorialGame.h"

#include <gtest/gtest.h>

namespace Game {

namespace {

/// The fixture has four slots, of which two are open at the first wave.
TutorialGame::Edit WithSoldiers(int count) {
    return [count](ModelGame& model) {
        model.Barrack->EcsDto.emplace().SlotIdxToDoll.resize(4);
        std::fill_n(model.Barrack->EcsDto->SlotIdxToDoll.begin(), count, BarrackEcsDto::DollDesc{1, "felt", "twig"});
    };
}

std::string FirstWarning(const GameDriver& game) {
    for (const QuorDebugConsole::LogItem& log : game.Logs())
        if (log.Tag == "Tutorial" && log.Type == QuorDebugConsole::ELogType::Warning)
            return log.Msg;
    return "";
}

TEST(TutorialRecovery, AStepThatIsNeedlessOrImpossibleIsSkipped) {
    const auto lockedWeapon = [](ModelGame& model) { model.Closet->WeaponIdx = 2; };
    const auto lockedArmor = [](ModelGame& model) { model.Closet->ArmorIdx = 1; };
    const struct {
        int Step;
        DollLevels Dolls;
        std::string Warning;
        TutorialGame::Edit Edit = {};
    } cases[] = {
        {1, {.Dorm{1, 1}}, ""},
        // A doll of level 20 stands for 2^19 bought ones, and the next doll's price overflows.
        {1, {.Dorm{20}}, "dolls are beyond any price"},
        {2, {.Dorm{2}}, ""},
        {2, {.Dorm{1}}, "no dolls to merge"},
        {3, {.Wood{1}}, ""},
        {3, {.Dorm{1}}, "no dolls to merge"},
        {4, {.Dorm{2, 2, 3, 3, 4, 4}}, "dorm is full"},
        {6, {.Wood{3}}, ""},
        {6, {.Dorm{2}}, "no doll at mine"},
        {6, {.Dorm{2}, .Wood{1}}, "doll at mine lvl 1"},
        {6, {.Dorm{1}, .Wood{2}}, "no doll with lvl 2 at dorm"},
        {8, {.Wood{3, 0}}, ""},
        {8, {.Wood{3, 0, 0}}, ""},
        {8, {.Closet = 0}, "no dolls to earn with", WithSoldiers(2)},
        {9, {.Dorm{1, 3}}, ""},
        {10, {.Wood{0, 1}}, ""},
        {10, {.Wood{3, 0}}, "no dolls"},
        {10, {.Dorm{2}, .Wood{3}}, "no second slot at mine"},
        {11, {.Stone{0}}, ""},
        {11, {.Stone{0, 0}}, ""},
        {12, {.Closet = 0}, ""},
        {14, {.Dorm{2}, .Closet = 0}, "", WithSoldiers(1)},
        {14, {.Closet = 2}, "no dolls"},
        {14, {.Dorm{2}}, "closet can't equip a doll"},
        {14, {.Dorm{2}, .Closet = 0}, "closet can't equip a doll", lockedWeapon},
        {15, {.Closet = 0}, "", [](ModelGame& model) { model.Closet->WeaponIdx = 1; }},
        {15, {}, "no weapon to pick"},
        {16, {.Dorm{1, 2, 3, 4, 4, 4}}, ""},
        {16, {.Dorm{20}}, "dolls are beyond any price"},
        {17, {.Dorm{2}, .Closet = 0}, "", WithSoldiers(2)},
        {17, {.Dorm{2}, .Closet = 0}, "closet can't equip a doll", lockedArmor},
        {18, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.Step << ", " << c.Dolls);
        TutorialGame game;
        game.GoTo(c.Step, c.Dolls, 0, c.Edit);

        const std::vector<std::string> logs = game.Logs("Tutorial");
        const auto skip = std::ranges::find(logs, fmt::format("{} skipped", EnumName(TutorialGame::Id(c.Step))));
        ASSERT_NE(skip, logs.end());
        // The new game that the save was made from logged the first line.
        const std::vector<std::string> before(logs.begin() + 1, skip);
        EXPECT_EQ(before, c.Warning.empty() ? std::vector<std::string>() : std::vector{c.Warning});
        if (!c.Warning.empty()) {
            EXPECT_EQ(FirstWarning(game), c.Warning);
        }
    }
}

TEST(TutorialRecovery, TheClosetStepIsSkippedWhenNoBarrackSlotIsFree) {
    GameDriver game({.IsTutorialOn = true, .IsLaunched = false});
    game.WriteAsset("configs/locations.json",
                    R"({"All": [null, {"$base": "configs/fixture/first", "BarrackSlotToReqWaveIdx": [1, 2]}]})");
    game.Launch();
    TutorialFollower player(game);
    EXPECT_TRUE(player.FollowToEnd());
    EXPECT_EQ(std::ranges::count(game.Logs("Tutorial"), "T17DragToCloset skipped"), 1);
}

TEST(TutorialRecovery, ASkippedStepOpensItsControls) {
    TutorialGame game;
    game.GoTo(10, {.Wood{0, 1}});
    EXPECT_TRUE(game.IsShown("mine_1/upgrade"));

    game.GoTo(16, {.Dorm{1, 2, 3, 4, 4, 4}});
    EXPECT_EQ(game.CurrentStep(), 19);
    EXPECT_TRUE(game.IsShown("buy_max"));
    EXPECT_TRUE(game.IsShown("auto_merge"));
    EXPECT_TRUE(game.IsShown("barrack/ui"));
}

TEST(TutorialRecovery, ANewLocationWithholdsTheControlsOfTheStepsToCome) {
    const struct {
        int Step;
        DollLevels Dolls;
        std::string Controls;
    } cases[] = {
        {4, {.Wood{2}}, ""},
        // The new location's mine has one slot, so the step that withholds the upgrade is skipped and hands it over.
        {10, {.Dorm{2}, .Wood{2, 0}}, "mine_1/upgrade "},
    };
    for (const auto& c : cases) {
        TutorialGame game;
        game.GoTo(c.Step, c.Dolls);
        game.Write<LocChangeCmd>();
        game.Step(2);
        EXPECT_EQ(game.ShownControls(), c.Controls) << c.Step;
    }
}

TEST(TutorialRecovery, TheAutoMergeStepCopesWithAFullDormAndWithNoPair) {
    TutorialGame full;
    full.GoTo(16, {.Dorm{1, 2, 2, 4, 4, 4}, .Closet = 0});
    EXPECT_TRUE(full.IsShown("auto_merge/finger"));
    EXPECT_TRUE(full.IsShown("buy_max"));
    full.TapOn("auto_merge");
    EXPECT_EQ(full.ShownStep(), 17);

    TutorialGame unpaired;
    unpaired.GoTo(16, {.Dorm{2, 3, 4, 4, 4}, .Closet = 0});
    unpaired.TapOn("buy_max");
    EXPECT_EQ(unpaired.ShownStep(), 17);
    EXPECT_TRUE(unpaired.IsShown("auto_merge"));
}

TEST(TutorialRecovery, AGiftThatRoundingLeavesShortIsMadeUp) {
    // At a power of 17, the sum of the next two prices less the first is a hair below the second.
    TutorialGame game;
    game.GoTo(9, {.Wood{4, 4, 1}});
    game.TapOn("buy_one");
    game.TapOn("buy_one");
    EXPECT_EQ(game.Dolls().Dorm.size(), 2u);
}

TEST(TutorialRecovery, NoGiftIsMadeWhenDollsAreBeyondAnyPrice) {
    TutorialGame game;
    game.GoTo(1, {.Dorm{20}}, 10);
    game.TapOn("buy_one");
    game.TapOn("buy_max");
    EXPECT_EQ(game.Ms(), 10);
    EXPECT_EQ(game.Dolls().Dorm, std::vector{20});
    // No step that buys dolls holds the overlay up: the player is free to earn with the doll.
    EXPECT_FALSE(game.Player.IsShown()) << "held in step " << game.CurrentStep();
    EXPECT_EQ(game.Exceptions(), "");
}

TEST(TutorialRecovery, AStepWaitsForTheDollInThePlayersHand) {
    TutorialGame game;
    game.GoTo(12, {.Dorm{2}, .Wood{3, 3}});
    game.Settle();
    game.Carry(game.DormDollPos(0), game.DormAirPos());
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShownStep() == 12; }));
    // A second finger.
    game.Press(game.ScreenPos(game.Object("closet/unlock")), 1);
    game.Release(1);
    game.Wait(1);
    EXPECT_EQ(game.CurrentStep(), 13);
    EXPECT_FALSE(game.Player.IsShown());

    game.Release();
    EXPECT_TRUE(game.HasLogged("T13MakeDollLvl2 skipped"));
    EXPECT_EQ(game.ShownStep(), 14);
}

TEST(TutorialRecovery, TheCameraCannotBeScrolledAwayFromAStep) {
    TutorialGame game;
    game.GoTo(8, {.Wood{3}}, 30);
    // A turn of the wheel starts a swipe even on the overlay, which would then refuse the swipe back.
    const Vector2 grass = game.ToScreen(game.Object("closet").Position() + Vector2(4, 2));
    game.Press(grass);
    game.Wheel(1);
    for (int frame = 1; frame <= 20; ++frame)
        game.Move(grass * Vector2(1, 1 - frame / 21.f));
    game.Release();
    game.Wait(2);
    EXPECT_TRUE(game.IsInView(game.ScreenPos(game.Object("buy_one"))));
    EXPECT_TRUE(game.FollowTo(9));
}

TEST(TutorialRecovery, TheClosetStepGoesOnWhenTheDollIsTakenBackOrTheResourcesAreLost) {
    TutorialGame game;
    game.GoTo(14, {.Dorm{2}, .Closet = 0});
    game.Settle();
    const Vector2 closet = game.Object("tutorial_target").Position();
    // The closet takes a moment to equip a doll. Armor that it can't use stretches that moment.
    game.Write<ClosetArmorChangeCmd>().Set(1);
    game.DragInWorld(game.DormDollPos(0), closet);
    game.DragInWorld(game.ViewOf(game.Ents<ClosetDollComp>().at(0)).Position(), game.DormAirPos());
    game.Write<ClosetArmorChangeCmd>().Set(-1);
    game.Service<ResService>().Reset();
    ASSERT_EQ(game.Dolls().Dorm, std::vector{2});
    EXPECT_TRUE(game.FollowTo(15));
}

TEST(TutorialRecovery, ALocationChangeDuringAnyStepLeavesNoDeadEnd) {
    for (const int step : {1, 2, 3, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}) {
        SCOPED_TRACE(step);
        TutorialGame game;
        ASSERT_TRUE(game.FollowTo(step));
        game.Write<LocChangeCmd>();
        game.Step(2);
        // Stands in for the earnings of a player who has to start over.
        game.Model().Player->Ms = 10'000;
        game.Write<MsChangedEv>();
        EXPECT_TRUE(game.Player.FollowToEnd()) << "stuck in " << game.CurrentStep() << game.Exceptions();
        EXPECT_FALSE(game.Player.IsShown());
    }
}

} // namespace

} // namespace Game
