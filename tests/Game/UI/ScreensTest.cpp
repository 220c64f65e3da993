/*
 * Checks the top panel and the victory screen through what a player would see and press: label
 * texts, icons, fading and taps. Changes are made through the services or by writing signals, and
 * frames have to run before the screens show them. The victory screen is raised by command, so no
 * battle has to be won first.
 */
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/UI/TopPanel/UiTopPanel.h"
#include "Game/Scripts/UI/UiCtx.h"
#include "Game/Scripts/UI/UiLocChangeScreen.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;

/// The top panel's counters from left to right: "resources/wood 3".
std::vector<std::string> Counters(const GameDriver& game) {
    // Items are found in no promised order, so the map sorts them by x. Two live items at the same
    // x would leave only one entry.
    std::map<float, std::string> byX;
    for (const auto& item : game->Scene().FindAll<UiTopPanelResItem>()) {
        SceneObject& chip = item->GetObject();
        if (item->IsLive())
            byX[chip.Position().x] = chip.Find("icon")->GetComponent<CanvasImage>().GetSprite()->AssetName() + ' ' +
                                     chip.FindInChildren<TextLabel>()->Text();
    }
    std::vector<std::string> counters;
    for (const auto& [x, text] : byX)
        counters.push_back(text);
    return counters;
}

// Waits after the command so that the screen is up before the caller taps on it.
void ShowVictory(GameDriver& game) {
    game.Ctx().QuorPools().GetNfSignalWrite<ScreenShowCmd>().AddNf().Set<UiLocChangeScreen>(true);
    game.Wait(1.5);
}

TEST(TopPanel, ShowsMoneyAndResourcesAsTheyChange) {
    GameDriver game;
    EXPECT_TRUE(game.Ctx().Ui().Get<UiTopPanel>().IsShown());
    EXPECT_EQ(game.Text("top_panel/money"), "100");

    QuorPoolsContext& pools = game.Ctx().QuorPools();
    ResService& res = game.Service<ResService>();
    res.Change(res.ResTypesOnLoc()[1], 1234, ESource::QA, pools.GetSignalWrite<ResChangedEv>());
    game.Service<MoneyService>().ChangeMs(1200, ESource::QA, pools.GetSignalWrite<MsChangedEv>());
    game.TapOn("closet/unlock");
    // 100 at the start and 1200 more make 1300, and unlocking the closet takes 50 of them.
    EXPECT_EQ(game.Text("top_panel/money"), "1.25k");
    EXPECT_THAT(Counters(game), ElementsAre("resources/wood 0", "resources/stone 1234", "resources/amber 0"));
}

TEST(TopPanel, TellsOfArmorThenWeaponThenWaveOneAtATime) {
    GameDriver game;
    const CanvasFader& fader = game.Object("top_panel/hint").GetComponent<CanvasFader>();
    EXPECT_EQ(fader.Alpha(), 0);
    // Both waves pass before the first hint has had its time, so the hints must queue up and not
    // replace each other.
    for (const int wave : {1, 2}) {
        game.Service<BattleService>().ToNextWave();
        game.Write<BattleWavePassedEv>().Set(wave);
        game.Step();
    }

    std::vector<std::string> hints;
    // A hint is counted when fully visible, and the next count waits until it has faded below
    // half, so none is read twice. The loop ends when no further hint comes up in time.
    while (game.WaitUntil([&] { return fader.IsLive() && fader.Alpha() == 1; }, 2)) {
        const bool hasIcon = game.Object("top_panel/hint/icon").IsActive();
        hints.push_back((hasIcon ? "icon " : "") + game.Text("top_panel/hint"));
        ASSERT_TRUE(game.WaitUntil([&] { return fader.Alpha() < 0.5f; }));
        // Stops the loop if hints keep coming for ever.
        ASSERT_LE(hints.size(), 4u);
    }
    EXPECT_THAT(hints, ElementsAre("icon New armor!", "icon New weapon!", "New wave: 2", "New wave: 3"));
    EXPECT_EQ(fader.Alpha(), 0);
}

TEST(TopPanel, StaysBelowANotch) {
    // The top 70 units of the screen's 1170 lie outside the safe area. The money must stay under
    // 1100, while the bar behind it still reaches the top edge.
    const Rect safeArea{0, 0, 540, 1100};
    const GameDriver game({.Device = {.ScreenHeight = 1170, .SafeArea = safeArea, .Platform = EPlatform::Android}});
    EXPECT_LE(game.Object("top_panel/money").GetComponent<CanvasRect>().WorldBounds().Max().y, safeArea.Max().y);
    EXPECT_NEAR(game.Object("top_panel/bar").GetComponent<CanvasRect>().WorldBounds().Max().y, 1170, 0.1);
}

TEST(VictoryScreen, CoversTheWorldAndLeadsToTheNextLocationEachTime) {
    GameDriver game;
    const auto& screen = game.Ctx().Ui().Get<UiLocChangeScreen>();
    ShowVictory(game);
    // The button lies in the world behind the screen, so the tap must not get through to it.
    game.TapOn("closet/unlock");
    EXPECT_FALSE(game.Model().Closet->IsUnlocked);

    game.TapOn("loc_change/next");
    EXPECT_EQ(game.Model().Loc->LocIdx, 2);
    EXPECT_EQ(game.Text("top_panel/money"), "500");
    EXPECT_THAT(Counters(game), ElementsAre("resources/stone 7", "resources/wood 0", "resources/amber 0"));
    game.Step();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_TRUE(game.Ctx().Ui().Get<UiTopPanel>().IsShown());

    // The second round shows that the button works again after its first use. This time it adds a
    // restart.
    ShowVictory(game);
    game.TapOn("loc_change/next");
    EXPECT_EQ(game.Model().Loc->RestartsCount, 1);
    EXPECT_EQ(game.Exceptions(), "");
}

TEST(VictoryScreen, TwoFingersSkipNoLocation) {
    GameDriver game;
    ShowVictory(game);
    const Vector2 button = game.ScreenPos(game.Object("loc_change/next"));
    game.Press(button, 0);
    // Both fingers are down before either is lifted. If each release counted as a press, the
    // second would go past location 2, which the test above shows as a restart.
    game.Press(button, 1);
    game.Release(0);
    game.Release(1);
    game.Step(3);
    EXPECT_EQ(game.Model().Loc->LocIdx, 2);
    EXPECT_EQ(game.Model().Loc->RestartsCount, 0);
}

} // namespace

} // namespace Game
