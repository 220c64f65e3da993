/*
 * Checks the rules of money, resources, prices and locations directly on the services, without
 * going through the interface. Overspending must throw with an exact message, prices must continue
 * past the end of their table, and a new location must replace the old balance, resources and
 * closet state. The location test makes the change twice in one game, because the second time
 * there is no further location to go to.
 */
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Economy, RefusesToSpendWhatIsNotThere) {
    GameDriver game;
    auto& money = game.Service<MoneyService>();
    auto& res = game.Service<ResService>();
    const auto msEv = game.Ctx().QuorPools().GetSignalWrite<MsChangedEv>();
    const auto resEv = game.Ctx().QuorPools().GetSignalWrite<ResChangedEv>();

    // Missing by half a unit is enough to be refused. The refusal leaves the balance untouched, as
    // taking exactly 100 afterwards still works and ends at 0.
    EXPECT_THAT([&] { money.ChangeMs(-100.5f, ESource::QA, msEv); },
                ThrowsMessage<Exception>(StrEq("cannot change ms 100 by -100.5")));
    money.ChangeMs(-100, ESource::QA, msEv);
    EXPECT_EQ(money.Ms(), 0);
    EXPECT_THAT([&] { res.Change(res.ResTypesOnLoc()[0], -1, ESource::QA, resEv); },
                ThrowsMessage<Exception>(StrEq("cannot change wood 0 by -1")));
}

TEST(Economy, PricesGrowBeyondTheirTable) {
    GameDriver game;
    const auto& dorm = game.Service<DormService>();
    // The table ends with 20 for power 4. Beyond it each step adds a tenth: 20 * 1.1 = 22, then 22
    // * 1.1 = 24.2.
    EXPECT_EQ(dorm.GetPurchaseCostMs(4), 20);
    EXPECT_FLOAT_EQ(dorm.GetPurchaseCostMs(5), 22);
    EXPECT_FLOAT_EQ(dorm.GetPurchaseCostMs(6), 24.2f);
}

TEST(Locations, EachStartsAfreshAndTheLastRepeats) {
    GameDriver game;
    const auto& loc = game.Service<LocService>();
    // The loop value is also the expected number of restarts: the first pass reaches the last
    // location, and the second starts that one over.
    for (const int restarts : {0, 1}) {
        // Gives the player things that must not be carried along. The 500 ms and 7 stone expected
        // below are what the location itself provides.
        game.Model().Player = {1, {{"wood", 5}}};
        game.Model().Closet->IsUnlocked = true;
        game.Write<LocChangeCmd>();
        // Two commands in one run count as one change. Otherwise the second pass would add two
        // restarts instead of one.
        game.Write<LocChangeCmd>();
        game.Step();

        EXPECT_EQ(loc.LocIdx(), 2);
        EXPECT_EQ(loc.RestartsCount(), restarts);
        EXPECT_EQ(game.Model().Player->Ms, 500);
        EXPECT_THAT(game.Model().Player->ResIdToCount, testing::ElementsAre(testing::Pair("stone", 7)));
        EXPECT_FALSE(game.Model().Closet->IsUnlocked);
        EXPECT_EQ(game->Scene().FindAll<WorldLoc>().size(), 1u);
    }
    EXPECT_EQ(game.Exceptions(), "");
}

} // namespace
} // namespace Game
