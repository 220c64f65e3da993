/*
 * Runs the built showcase as a separate process, acts on its window with xdotool, and reads its
 * log to see what it noticed. `Start` gives the game its display and data folder, `Do` sends
 * input, and `Tells` waits for a text. Each wait searches only after what the last one found, so
 * the checks must follow the order of the log, while `Output` gives everything so far. The
 * `Program` tests use no window, and judge runs by their output and exit code.
 */
#include "support/Desktop.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Testing {
namespace {

using testing::HasSubstr;

/// The showcase in a real window.
class Window : public testing::Test {
protected:
    void Start(const Words& options = {}) {
        // A second call ends the game before, as `emplace` destroys it first, and begins with a
        // new output. `Home` stays, and with it the preferences.
        Game.emplace(
            Command({_desktop.Display(), "XDG_DATA_HOME=" + Home.Path()}, Process::Built("showcase"), options));
    }

    /// Runs xdotool, in which %1 is the game's window.
    void Do(const std::string& actions) { _desktop.Do("Showcase", actions); }
    void Close() { _desktop.Close("Showcase"); }

    testing::AssertionResult Tells(std::string_view text) {
        return Game->Await(text) ? testing::AssertionSuccess() : testing::AssertionFailure() << Game->Output();
    }

    /// Starts the showcase and begins a drag, with the button left held.
    testing::AssertionResult StartADrag() {
        Start();
        // `OnStart` tells the screen size last, after it has subscribed to the button, so input
        // sent from here on finds its handlers.
        if (const auto started = Tells("screen"); !started)
            return started;
        Do("windowfocus --sync %1");
        return BeginADrag();
    }

    /// Begins a drag, with the button left held.
    testing::AssertionResult BeginADrag() {
        // The pointer stays at 300,700, so a drop without a further move is told as 300,259: the
        // game counts y upwards, 959 - 700 = 259.
        Do("mousemove --window %1 270 600 mousedown 1 mousemove --window %1 300 700");
        return Tells("drag");
    }

private:
    // Declared first, so destroyed last: the game is ended while its server and its folder are
    // still there.
    Desktop _desktop;

protected:
    TempDir Home;
    std::optional<Process> Game;
};

TEST_F(Window, ClicksDragsKeysAndTheWheelReachTheSceneAlsoAfterResizing) {
    Start();
    ASSERT_TRUE(Tells("screen 540x960"));
    // Button 3 must not count: if it did, it would be click 1, and the tap after the resizing
    // would be the third.
    Do("windowfocus --sync %1 mousemove --window %1 270 480 click 3 click 1");
    ASSERT_TRUE(Tells("click 1"));

    Do("mousemove --window %1 270 600 mousedown 1 mousemove --window %1 300 650 mousemove --window %1 400 700 mouseup "
       "1");
    ASSERT_TRUE(Tells("dropped at 400,259"));
    Do("key q");
    ASSERT_TRUE(Tells("key Q"));
    // X sends the wheel as buttons: 4 for a notch up, 5 for one down.
    Do("click 4");
    ASSERT_TRUE(Tells("wheel 1"));
    Do("click 5");
    ASSERT_TRUE(Tells("wheel -1"));

    Do("windowsize %1 400 600");
    ASSERT_TRUE(Tells("screen 400x600"));
    Do("mousemove --window %1 200 300 click 1");
    ASSERT_TRUE(Tells("click 2"));
    EXPECT_THAT(Game->Output(), Not(HasSubstr("click 3")));
}

TEST_F(Window, LosingFocusPausesAndReleasesThePointer) {
    ASSERT_TRUE(StartADrag());
    // Nothing here lets the button go, so the drop told last has to come from hiding the window.
    Do("windowunmap --sync %1 sleep 0.5 windowmap --sync %1 windowfocus --sync %1");
    EXPECT_TRUE(Tells("paused"));
    EXPECT_TRUE(Tells("resumed"));
    EXPECT_TRUE(Tells("dropped"));
}

TEST_F(Window, AfterAReleaseThatTheHiddenWindowMissedTheFirstTapIsATap) {
    ASSERT_TRUE(StartADrag());
    const char* ways[] = {
        // Let go where the window was.
        "mouseup 1",
        // Let go outside it, so that the pointer comes back into the window right where it taps.
        "mousemove 1000 900 sleep 0.3 mouseup 1",
    };
    int clicks = 0;
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        // The first round uses the drag that `StartADrag` began.
        if (clicks > 0) {
            ASSERT_TRUE(BeginADrag());
        }
        Do("windowunmap --sync %1 sleep 0.3 " + std::string(way) +
           " sleep 0.3 windowmap --sync %1 windowfocus --sync %1");
        ASSERT_TRUE(Tells("resumed"));
        const std::string click = "click " + std::to_string(++clicks);
        Do("mousemove --window %1 270 480 click 1");
        EXPECT_TRUE(Tells(click));
        Do("mousemove --window %1 270 600 mousedown 1 mousemove --window %1 400 700 mouseup 1");
        EXPECT_TRUE(Tells("dropped at 400,259"));
        // And nothing was dragged in between.
        EXPECT_THAT(Game->Output(),
                    HasSubstr("resumed\ndropped at 300,259\n" + click + "\ndrag\ndropped at 400,259\n"));
    }
}

TEST_F(Window, WhereverThePointerWasLetGoWhileTheWindowWasAwayTheFirstTapIsWhereThePointerIs) {
    ASSERT_TRUE(StartADrag());
    const char* ways[] = {
        // Let go outside the window while it was hidden.
        "windowunmap --sync %1 sleep 0.3 mousemove 1000 900 sleep 0.3 mouseup 1 sleep 0.3 windowmap --sync %1 "
        "windowfocus --sync %1",
        // Still held outside the window when it came back, and let go there.
        "windowunmap --sync %1 sleep 0.3 mousemove 1000 900 sleep 0.3 windowmap --sync %1 windowfocus --sync %1 "
        "sleep 0.3 mousemove 1000 950 sleep 0.3 mouseup 1",
    };
    int clicks = 0;
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        if (clicks > 0) {
            ASSERT_TRUE(BeginADrag());
        }
        // At once, a drag out of the window, let go there. Then the pointer comes back into the window at the place of
        // a tap.
        Do(way + std::string(" mousemove --window %1 270 600 mousedown 1 sleep 0.2 mousemove --window %1 300 700 "
                             "sleep 0.2 mousemove --window %1 700 700 sleep 0.2 mouseup 1"));
        // 700 lies beyond the right edge of a window 540 wide: the drag goes on outside it while
        // the button is held.
        EXPECT_TRUE(Tells("dropped at 700,259"));
        Do("mousemove --window %1 270 480 click 1");
        EXPECT_TRUE(Tells("click " + std::to_string(++clicks)));
    }
    // Both rounds are looked for as one piece, so a stray drag, drop or click within them fails
    // the test.
    const std::string back = "drag\npaused\nresumed\ndropped at 300,259\ndrag\ndropped at 700,259\nclick ";
    EXPECT_THAT(Game->Output(), HasSubstr(back + "1\n" + back + "2\n"));
}

TEST_F(Window, EveryWayOfLeavingPausesFirstAndKeepsThePreferences) {
    int clicks = 0;
    constexpr int CloseButton = 0;
    // Signal numbers start at 1, which leaves 0 free for the close button.
    for (const int way : {CloseButton, SIGTERM, SIGHUP, SIGINT}) {
        Start();
        ASSERT_TRUE(Tells("screen"));
        Do("mousemove --window %1 270 480 click 1");
        // Goes from 1 to 4 over the runs, so each run must have saved its count before it ended.
        ASSERT_TRUE(Tells("click " + std::to_string(++clicks)));
        way == CloseButton ? Close() : Game->Signal(way);
        // A signal that simply killed the game would give 128 plus its number, such as 143 for
        // SIGTERM.
        EXPECT_EQ(Game->Finish(), 0) << Game->Output();
        EXPECT_THAT(Game->Output(), HasSubstr("paused\nquit\n"));
    }
    EXPECT_THAT(Home.Read("showcase/prefs.json"), HasSubstr("clicks"));
}

TEST_F(Window, ShrinksToFitTheDesktopKeepingItsShape) {
    Start({"--size", "1080x2400"});
    // A height of 976 at 1080:2400 makes a width of 439.2, cut to 439.
    EXPECT_TRUE(Tells("screen 439x976"));
}

TEST(Program, WhatKeepsItFromStartingIsToldInOneLine) {
    const TempDir dir;
    // Needs no display, so these cases get as far as their files.
    const Words unseen{"SDL_VIDEODRIVER=offscreen"};
    const struct {
        Words Environment;
        Words Options;
        std::string Told;
    } cases[] = {
        {{}, {}, "no display"},
        {{"DISPLAY=:none"}, {}, "cannot open the display"},
        {{}, {"--fullscreen"}, "--fullscreen"},
        {{}, {"--size", "540"}, "--size"},
        {{}, {"--size", "0x960"}, "--size"},
        {{}, {"--size", "540x960px"}, "--size"},
        {unseen, {"--settings", dir.Path("missing.json")}, "missing.json"},
        {unseen, {"--settings", dir.Write("broken.json", "{")}, "broken.json"},
        {unseen, {"--data-dir", dir.Write("file", "") + "/data"}, "file/data"},
    };
    for (auto [environment, options, told] : cases) {
        environment.push_back("XDG_DATA_HOME=" + dir.Path());
        Process program(Command(environment, Process::Built("showcase"), options));
        EXPECT_EQ(program.Finish(), 1) << told;
        EXPECT_THAT(program.Output(), HasSubstr(told));
        EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
    }
}

TEST(Program, TakesTheDeviceLocaleFromTheEnvironment) {
    const TempDir dir;
    // `Command` passes on most of the caller's environment, so each case sets `LC_ALL`, lest the
    // machine's own decide. Encoding and modifier are dropped: ru_RU@euro becomes ru-RU.
    const std::pair<Words, const char*> cases[] = {
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=pt_BR.UTF-8"}, "locale pt-BR\n"},
        {{"LC_ALL=", "LC_MESSAGES=ru_RU@euro", "LANG=pt_BR"}, "locale ru-RU\n"},
        {{"LC_ALL=C.UTF-8", "LANG=pt_BR"}, "locale en-US\n"}};
    for (auto [environment, told] : cases) {
        environment.push_back("SDL_VIDEODRIVER=offscreen");
        Process program(Command(environment, Process::Built("showcase"), {"--data-dir", dir.Path()}));
        // The line break in `told` makes the name match to its end. The game may still be running,
        // and is ended by the destructor of `program`.
        EXPECT_TRUE(program.Await(told)) << program.Output();
    }
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [option, answer] : {std::pair("--help", "--data-dir DIR"), {"--version", "showcase 1.2.3"}}) {
        Process program(Command({}, Process::Built("showcase"), {option}));
        EXPECT_EQ(program.Finish(), 0);
        EXPECT_THAT(program.Output(), HasSubstr(answer));
    }
}

} // namespace
} // namespace Testing
