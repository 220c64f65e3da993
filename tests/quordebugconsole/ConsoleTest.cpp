/*
 * Operates the debug console as a player would, with taps, drags, wheel turns and keys, and reads
 * the result from the scene's objects by name. The fixture starts the logger, loads a camera and
 * then the console scene; a test calls Open before it uses the window. Messages go in through the
 * static QuorLogger and come out as coloured text in the label under "lines". Input and layout
 * take effect as the engine steps, so the helpers step before they look.
 */
#include "core/Exception.h"
#include "engine/Canvas/CanvasRect.h"
#include "engine/Text/TextLabel.h"
#include "quordebugconsole/Console/QuorConsole.h"
#include "quordebugconsole/Console/QuorConsoleTab.h"
#include "quordebugconsole/Console/QuorConsoleTabLogs.h"
#include "quordebugconsole/Logger/QuorLogger.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace QuorDebugConsole {
namespace {

using namespace Loom;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

enum class ETag { Saves };
CORE_ENUM(ETag, Saves)

class Console : public testing::Test {
protected:
    Console() {
        QuorLogger::Init(*App, {});
        App.Load(R"({"name": "camera", "Camera": {}})");
        Root = App->Scene().Load("debug/console");
        App.Step();
    }

    // Init has to come first: it makes the "open" button appear, and that button then shows the
    // window.
    QuorConsole& Open() {
        QuorConsole& console = Root->GetComponent<QuorConsole>();
        console.Init();
        Tap("open");
        return console;
    }

    Vector2 PosOf(std::string_view name) const { return CanvasRect::Of(*Root->Find(name)).WorldBounds().Center(); }
    const std::string& TextOf(std::string_view name) const {
        return Root->Find(name)->FindInChildren<TextLabel>()->Text();
    }
    bool IsShown(std::string_view name) const { return Root->Find(name)->IsActiveInScene(); }
    void Tap(std::string_view name) {
        // The step lets earlier changes reach the layout before the position is read; the tap
        // could otherwise land where the button used to be.
        App.Step();
        App.Tap(PosOf(name));
    }

    Testing::TestEngine App;
    Ref<SceneObject> Root;
};

TEST_F(Console, IsHiddenUntilInitAndThenShowsOneTabAtATime) {
    EXPECT_FALSE(IsShown("open"));
    Open().AddTab("Tools");
    EXPECT_TRUE(IsShown("logs"));
    EXPECT_FALSE(IsShown("quor_console_tab_Tools"));

    Tap("quor_console_tab_button_Tools");
    EXPECT_FALSE(IsShown("logs"));
    EXPECT_TRUE(IsShown("quor_console_tab_Tools"));
    // The same button closes the window when it is open.
    Tap("open");
    EXPECT_FALSE(IsShown("window"));
}

TEST_F(Console, ActionsRunByButtonAndByKeyInTheOrderTheyWereAdded) {
    std::string calls;
    QuorConsoleTab& tab = Open().AddTab("Tools");
    tab.AddAction("first", EKey::Z, [&] { calls += '1'; })
        .AddAction("second", EKey::Alpha1, [&] { calls += '2'; })
        .AddAction("plain", [&] { calls += '3'; })
        .AddAction("idle", EKey::A, {});
    EXPECT_EQ(TextOf("quor_console_action_second"), "second\n[Alpha1]");
    EXPECT_EQ(TextOf("quor_console_action_plain"), "plain");
    // A key belongs to one action at a time. The refused action leaves the first one in force, as
    // the "1" in the final calls shows.
    EXPECT_THAT([&] { tab.AddAction("again", EKey::Z, {}); },
                testing::ThrowsMessage<Core::KeyError>("hot key Z already exists"));

    // The tab must be brought to the front before its actions can be tapped. "idle" has an empty
    // callback, and tapping it must neither throw nor add to the calls.
    for (const char* name : {"tab_button_Tools", "action_plain", "action_idle", "action_second"})
        Tap(std::string("quor_console_") + name);
    // Closes the window, so the keys below also prove that hot keys work while it is hidden.
    Tap("open");
    for (const EKey key : {EKey::A, EKey::Alpha1, EKey::Z})
        App.Events.Push({.Kind = InputEvent::EKind::KeyDown, .Key = key});
    App.Step(3);
    // The taps give "32". The keys were pressed as A, Alpha1, Z, but actions are looked through in
    // the order they were added, so Z runs before Alpha1 and adds "12". The extra steps do not
    // repeat them.
    EXPECT_EQ(calls, "3212");
    EXPECT_EQ(App.Exceptions(), "");
}

TEST_F(Console, ListsTheLatestLogsInColourWithTheirTagsAsText) {
    Open();
    QuorLogger::Warn(ETag::Saves, "x");
    EXPECT_THAT(TextOf("lines"),
                MatchesRegex("\n<color=#FFFF4CFF>\\[[0-9]{2}:[0-9]{2}]\\[Warning]\\[Saves] x</color>"));

    // Starts at 1 because the warning already takes one place. The list is then exactly full, with
    // a message of two rows counting as one entry, and the next log pushes the warning out.
    for (int i = 1; i < QuorConsoleTabLogs::LinesCountMax; ++i)
        QuorLogger::Info(ETag::Saves, "two\nrows");
    EXPECT_THAT(TextOf("lines"), HasSubstr("[Warning]"));
    QuorLogger::Err(ETag::Saves, "</color><size=900>");
    EXPECT_THAT(TextOf("lines"), testing::StartsWith("\n<color=#FFFFFFFF>"));

    std::string shown;
    // The layout holds the characters that are drawn, after markup has been read. The message's
    // own tags must still be among them, or a log could change the look of the lines around it.
    for (const StyledChar& styled : Root->Find("lines")->GetComponent<TextLabel>().Layout().Chars())
        shown += static_cast<char>(styled.Code);
    EXPECT_THAT(shown, EndsWith("[Error][Saves] </color><size=900>"));
}

TEST_F(Console, LogsFollowTheNewestLineUnlessScrolledBack) {
    Open();
    // Returns how far the list is scrolled back: 0 means that the newest line is in view. A count
    // of 0 just reads the offset after a step.
    const auto logAndGetOffset = [&](int count) {
        for (int i = 0; i < count; ++i)
            QuorLogger::Info(ETag::Saves, "line");
        App.Step();
        return -CanvasRect::Of(*Root->Find("lines")).AnchoredPosition().y;
    };
    EXPECT_EQ(logAndGetOffset(100), 0);

    App.Drag(PosOf("view"), PosOf("view") - Vector2(0, 100));
    const float offset = logAndGetOffset(0);
    EXPECT_GT(offset, 0);
    // While scrolled back, the offset grows with a new line, so the rows being read stay where
    // they are.
    EXPECT_GT(logAndGetOffset(1), offset);
    // Turning the wheel to the end makes the list follow new lines again.
    App.Wheel(-50);
    EXPECT_EQ(logAndGetOffset(1), 0);
}

TEST_F(Console, SharesTheLogFileUpToDateWhenThereIsOne) {
    Open();
    Tap("share");
    EXPECT_THAT(App.Opener.Opened, IsEmpty());

    // The logger is started again under an open console, which must go on working with the new
    // settings.
    QuorLogger::Init(*App, {.IsWriteIntoFile = true});
    QuorLogger::Info(ETag::Saves, "just now");
    Tap("share");
    EXPECT_THAT(App.Opener.Opened, ElementsAre(EndsWith("data/logs.txt")));
    // No interval has been waited for, so sharing has to write the pending lines before it hands
    // over the file.
    EXPECT_THAT(App.Dir.Read("data/logs.txt"), HasSubstr("just now"));
    EXPECT_EQ(App.Exceptions(), "");
}

} // namespace
} // namespace QuorDebugConsole
