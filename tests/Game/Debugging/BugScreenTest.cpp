/*
 * Makes a running game throw in three different places and checks that the bug screen reports each
 * one and that play stops. One exception comes from a system during its run, one from a resumed
 * task and one from a click handler. Each case gets a fresh game, so no bug screen is carried over
 * from the case before. Once the screen is up, the same loop body shows that the text and the play
 * time stay frozen while the console still works.
 */
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "engine/Canvas/CanvasButton.h"
#include "engine/Tasks/TaskScheduler.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// A new game holds 100 ms, so taking 500 makes the service throw "cannot change ms 100 by -500".
void Overspend(GameDriver& game) {
    game.Service<MoneyService>().ChangeMs(-500, ESource::QA, game.Ctx().QuorPools().GetSignalWrite<MsChangedEv>());
}

Task<> OverspendLater(GameDriver& game) {
    // Waiting a frame moves the throw out of the call that starts the task and into its later
    // resumption, which is why the test steps more than once.
    co_await NextFrame();
    Overspend(game);
}

TEST(BugScreen, ShowsTheMessageAndAReadableStackAndStopsTheGame) {
    const struct {
        std::function<void(GameDriver&)> Provoke;
        std::string Message;
        std::string Caller;
    } cases[] = {
        {[](GameDriver& game) {
             game.TapOn("buy_one");
             // The first tap leaves a doll to spoil. The second purchase needs the power of that
             // doll for its price, and level 0 has none.
             game.Get<DollComp>(game.Ents<DollComp>().front()).Lvl = 0;
             game.TapOn("buy_one");
         },
         "doll level 0 has no power", "Game::DormPurchaseDollSystem::Run (DormPurchaseDollSystem.cpp:"},
        {[](GameDriver& game) { game->Tasks().Start(game.Ctx(), OverspendLater(game)); },
         "cannot change ms 100 by -500", "OverspendLater (BugScreenTest.cpp:"},
        {[](GameDriver& game) {
             // The handler keeps a reference to the game, which is fine as the button belongs to
             // that game and is tapped within the same call.
             game.Object("buy_one").GetComponent<CanvasButton>().SetOnClick([&game] { Overspend(game); });
             game.TapOn("buy_one");
         },
         "cannot change ms 100 by -500", "Loom::CanvasButton::OnPointerClick (CanvasButton.cpp:"},
    };
    for (const auto& [provoke, message, caller] : cases) {
        GameDriver game({.IsQA = true});
        provoke(game);
        game.Step(2);
        EXPECT_TRUE(game.Object("bug_screen").IsActive());
        const std::string shown = game.Text("bug_screen/stack");
        EXPECT_THAT(shown, StartsWith(message + '\n'));
        EXPECT_THAT(shown, HasSubstr(caller));
        // Cutting off the message leaves its newline in front, so the pattern covers the whole
        // stack. Each line has to be a plain qualified name, optionally followed by a file and
        // line, as in "Foo::Bar (Foo.cpp:12)". A raw address with spaces or template arguments
        // would not match.
        EXPECT_THAT(shown.substr(message.size()), MatchesRegex("\n([A-Za-z0-9_:~]+( \\([A-Za-z_.]+:[0-9]+\\))?\n)+"));

        const float secs = game.Ctx().Models().Stats->SecsInGameFromInstall;
        // The second exception must not replace the first on the screen, and a further second of
        // frames must not add to the play time.
        game->Log().Guard([] { throw Exception("a second one"); });
        game.Wait(1);
        EXPECT_EQ(game.Text("bug_screen/stack"), shown);
        EXPECT_EQ(game.Ctx().Models().Stats->SecsInGameFromInstall, secs);

        // A tester can still pass the log on.
        game.TapOn("console/open");
        game.Step();
        game.TapOn("console/share");
        EXPECT_THAT(game.Opener.Opened, testing::SizeIs(1));
    }
}

} // namespace
} // namespace Game
