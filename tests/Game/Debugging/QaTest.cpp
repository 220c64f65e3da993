/*
 * Runs the QA cheats against a mid-game save, once by key and once by console button, and checks
 * what they change in the models, the battle and the sent events. The fixture prepares the save,
 * launches the game and opens the cheats tab if buttons are used, so a test calls Launch before
 * its first Use. The two plain tests at the end need no save: one shows that QA tools are absent
 * when switched off, the other checks the frame rate display.
 */
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Startup/QaSetup.h"
#include "support/game/GameDriver.h"
#include "support/game/MidGame.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// The mid-game save with QA on. The parameter tells whether cheats are used by key or by button.
class Cheats : public testing::TestWithParam<bool> {
protected:
    // Runs after each test body, so a cheat that throws inside the game fails its test even if no
    // other expectation notices.
    ~Cheats() override { EXPECT_EQ(Game.Exceptions(), ""); }

    // Takes the save by value, so a test can alter its own copy first. The edits have to be
    // written before the launch, because the game reads the save while starting.
    void Launch(ModelsCtx save = MidGameSave()) {
        // Nothing earns or spends beside the cheats.
        save.Game->Mines->EcsDto.reset();
        save.Game->Closet->EcsDto.reset();
        Game.WriteSave(save);
        Game.Launch();
        // Buttons can be tapped once the console is open on the right tab. A step after each tap
        // lets the interface catch up.
        if (!GetParam()) {
            Game.TapOn("console/open");
            Game.Step();
            Game.TapOn("quor_console_tab_button_Cheats");
            Game.Step();
        }
    }

    void Use(const std::string& name, EKey key) {
        if (GetParam())
            Game.Key(key);
        else
            Game.TapOn("quor_console_action_" + name);
        Game.Step();
    }

    // Not launched on construction, so that Launch can write the save first.
    GameDriver Game{{.IsQA = true, .IsLaunched = false}};
};

INSTANTIATE_TEST_SUITE_P(By, Cheats, testing::Bool(), [](const auto& by) { return by.param ? "Key" : "Button"; });

TEST_P(Cheats, ChangeMoneyAndResourcesButNotBelowZero) {
    Launch();
    // The save holds 250 ms, so the three cheats lead to 350, 10,350 and 110,350.
    Use("+100 ms", EKey::Alpha1);
    EXPECT_EQ(Game.Text("top_panel/money"), "350");
    Use("+10k ms", EKey::Alpha2);
    Use("+100k ms", EKey::Alpha3);
    EXPECT_EQ(Game.Model().Player->Ms, 110'350);
    // Goes far below the balance. The cheat stops at 0, whereas the money service throws on such a
    // change.
    Game->Scene().Find<QaSetup>()->ChangeMs(-1e6f);
    EXPECT_EQ(Game.Model().Player->Ms, 0);

    // Taking before giving reveals the floor at zero. A resource with 10 or less drops to 0 and
    // ends at 10, like amber and stone, while wood has enough to lose 10 and return to 12.
    Use("-10 res", EKey::Alpha5);
    Use("+10 res", EKey::Alpha4);
    EXPECT_THAT(Game.Model().Player->ResIdToCount, ElementsAre(Pair("amber", 10), Pair("stone", 10), Pair("wood", 12)));
    // Resources from a cheat must not be reported as mined.
    EXPECT_THAT(Game.SentEvents("res_mines"), IsEmpty());
}

TEST_P(Cheats, KillEnemiesSparesTheDolls) {
    Launch();
    Use("kill enemies", EKey::K);
    EXPECT_THAT(Game.Snapshot().Battle->EcsDto->Enemies, IsEmpty());
    EXPECT_THAT(Game.Snapshot().Battle->EcsDto->Dolls, SizeIs(1));
}

TEST_P(Cheats, PassWaveClearsTheFieldFirstAndStopsAtTheLastWave) {
    // With no doll in battle, no wave passes by itself.
    ModelsCtx save = MidGameSave();
    save.Game->Battle->EcsDto->Dolls.clear();
    Launch(save);
    const BattleService& battle = Game.Service<BattleService>();
    // With enemies on the field, the first use just removes them and the wave stays at 2. The
    // single "lvl" event found after the second use, which names wave 2, confirms that nothing was
    // passed here.
    Use("pass wave", EKey::W);
    EXPECT_THAT(Game.Ents<BattleEnemyComp>(), IsEmpty());
    EXPECT_EQ(battle.WaveIdx(), 2);

    Use("pass wave", EKey::W);
    EXPECT_EQ(battle.WaveIdx(), 3);
    ASSERT_THAT(Game.SentEvents("lvl"), SizeIs(1));
    EXPECT_EQ(Game.SentEvents("lvl")[0].Param("wave"), "2");

    // Wave 3 is the last, so the index stays and the rest of its enemies count as spawned.
    Use("pass wave", EKey::W);
    EXPECT_EQ(battle.WaveIdx(), 3);
    EXPECT_TRUE(battle.IsAllWaveEnemiesSpawned());
}

TEST_P(Cheats, WoundAndDestroyTheCampAndThenDoNothing) {
    Launch();
    Use("enemy camp 1hp", EKey::B);
    EXPECT_EQ(Game.Snapshot().Battle->EcsDto->CampHealth, 1);
    Use("destroy enemy camp", EKey::C);
    // The camp is gone by now, so both cheats have no target. The fixture's destructor would
    // report an exception from either.
    Use("enemy camp 1hp", EKey::B);
    Use("destroy enemy camp", EKey::C);
    EXPECT_THAT(Game.Ents<BattleEnemyCampComp>(), IsEmpty());
}

TEST(Qa, IsOutOfReachWhenOff) {
    GameDriver game;
    // With QA on this key would add 100 to the starting 100.
    game.Key(EKey::Alpha1);
    EXPECT_EQ(game.Model().Player->Ms, 100);
    EXPECT_FALSE(game.Object("console/open").IsActiveInScene());
    EXPECT_FALSE(game.Object("fps").IsActiveInScene());
}

TEST(Qa, ShowsTheMeanFrameRateAndTheShareOfSlowFrames) {
    GameDriver game({.IsQA = true});
    game.Step(120);
    EXPECT_EQ(game.Text("fps"), "60 <color=red>0%</color>");

    for (int frame = 0; frame < 120; ++frame) {
        // Every tenth frame takes two frame times, which is 30 frames a second. The display
        // averages the rates of the frames: (108 * 60 + 12 * 30) / 120 = 57, and 12 slow frames of
        // 120 make 10%. Dividing 120 frames by the time they took would give about 55. The 120
        // even frames before no longer count, or the share would be 5%.
        if (frame % 10 == 0)
            game.Clock.Advance(GameDriver::FrameSeconds);
        game.Step();
    }
    EXPECT_EQ(game.Text("fps"), "57 <color=red>10%</color>");
}

} // namespace
} // namespace Game
