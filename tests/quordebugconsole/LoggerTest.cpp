/*
 * Checks the static QuorLogger from a call on any thread to its outputs: the engine's console,
 * custom listener slots, the EvLog event and a file. Logs of the main thread arrive at once, those
 * of other threads when the engine runs a frame, so the tests step or spin before they look for
 * them. Lines for the file are collected and written at an interval or by SaveToFile. Init starts
 * a new session with a new configuration and needs a live engine; the fixture keeps the engine and
 * the list of what its listener heard.
 */
#include "engine/Platform/Files.h"
#include "quordebugconsole/Logger/QuorLogger.h"
#include "support/Allocations.h"
#include "support/RealTime.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace QuorDebugConsole {
namespace {

using namespace testing;
using Loom::ELogSeverity;

enum class ETag { Saves, Battle };
CORE_ENUM(ETag, Saves, Battle)
enum class EOtherTag { Web };
CORE_ENUM(EOtherTag, Web)

class Logger : public Test {
protected:
    // Asks for one slot, since Listen uses slot 0 and an index outside the count throws.
    void InitAndListen(QuorLoggerConfig config = {}) {
        config.CustomListenersCount = 1;
        QuorLogger::Init(*Game, config);
        Listen();
    }

    void Listen() {
        QuorLogger::SetCustomListener(0, [this](const LogItem& log) {
            // Lets a test make the listener fail at a chosen message.
            if (log.Msg == "poison")
                throw Core::Exception("poisoned");
            Heard.push_back(log.Tag + ' ' + log.Msg);
        });
    }

    static void LogEveryType() {
        QuorLogger::Verb(ETag::Saves, "v");
        QuorLogger::Info(EOtherTag::Web, "i");
        QuorLogger::Warn(ETag::Battle, "w");
        // The enum has no name for 9, so its tag is printed as the number.
        QuorLogger::Err(ETag{9}, "e");
    }

    static void LogOffThread(std::initializer_list<const char*> messages) {
        // The temporary thread is joined at the end of this statement: all the messages have been
        // logged when the function returns, but none delivered by a frame yet.
        std::jthread([&] {
            for (const char* message : messages)
                QuorLogger::Info(ETag::Saves, message);
        });
    }

    /// With every time of day replaced by "T".
    std::string LogFile() const {
        return std::regex_replace(Game.Dir.Read("data/logs.txt"), std::regex(R"(\d\d:\d\d:\d\d)"), "T");
    }

    // Declared before the engine and so destroyed after it; the listener writes here.
    std::vector<std::string> Heard;
    Testing::TestEngine Game;
};

TEST_F(Logger, DropsWhatIsBelowTheMinimalType) {
    InitAndListen({.MinimalLogType = ELogType::Warning});
    LogEveryType();
    EXPECT_THAT(Heard, ElementsAre("Battle w", "9 e"));
}

TEST_F(Logger, PrintsToTheConsolePlainlyOrAtItsLevels) {
    for (const bool useLevels : {false, true}) {
        QuorLogger::Init(*Game, {.UseEngineConsoleLevels = useLevels});
        LogEveryType();
    }
    // Without levels the type is written into the text, and the engine sees just two severities:
    // verbose and info lines as Info, warnings and errors as Warning. With levels the severity
    // carries the type, so the text drops it and errors become Error.
    EXPECT_THAT(Game.Logged(ELogSeverity::Info),
                ElementsAre("[Verbose][Saves] v", "[Info][Web] i", "[Saves] v", "[Web] i"));
    EXPECT_THAT(Game.Logged(ELogSeverity::Warning), ElementsAre("[Warning][Battle] w", "[Error][9] e", "[Battle] w"));
    EXPECT_THAT(Game.Logged(ELogSeverity::Error), ElementsAre("[9] e"));
}

TEST_F(Logger, ASlotHoldsLogsWhileItHasNoListener) {
    QuorLogger::Init(*Game, {.CustomListenersCount = 1});
    QuorLogger::Info(ETag::Saves, "early");
    Listen();
    QuorLogger::Info(ETag::Saves, "live");
    // An empty listener frees the slot but does not close it. Logs are kept from then on, and the
    // next listener receives them in order as soon as it is set.
    QuorLogger::SetCustomListener(0, {});
    QuorLogger::Info(ETag::Saves, "held");
    EXPECT_THAT(Heard, ElementsAre("Saves early", "Saves live"));
    Listen();
    EXPECT_THAT(Heard, ElementsAre("Saves early", "Saves live", "Saves held"));

    EXPECT_THROW(QuorLogger::SetCustomListener(1, {}), Core::IndexError);
    EXPECT_THROW(QuorLogger::Init(*Game, {.CustomListenersCount = -1}), Core::ArgumentError);
}

TEST_F(Logger, TheFileGrowsAtEachIntervalOrOnDemand) {
    QuorLogger::Init(*Game, {.IsWriteIntoFile = true, .WriteIntoFileInterval = 1});
    LogEveryType();
    Game.Wait(0.9);
    EXPECT_EQ(LogFile(), "");
    // 2.1 seconds have passed, more than one interval, yet the session's heading and the lines
    // stand in the file once.
    Game.Wait(1.2);
    const std::string first = "\n---new session---\n[T][verbose][Saves] v\n[T][info][Web] i\n[T][warning][Battle] w\n"
                              "[T][error][9] e\n";
    EXPECT_EQ(LogFile(), first);
    // A quiet game neither opens the file nor allocates.
    const std::string path = Game.Dir.Path("data/logs.txt");
    // With the file moved aside, opening it for writing would create a new one, and the check
    // below would find it.
    std::filesystem::rename(path, path + ".aside");
    EXPECT_EQ(Testing::CountAllocations([&] { Game.Wait(2.5); }), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::rename(path + ".aside", path);
    EXPECT_EQ(LogFile(), first);

    QuorLogger::Info(ETag::Saves, "dropped by the next Init");
    QuorLogger::Init(*Game, {.IsWriteIntoFile = true});
    Game.Wait(3);
    // Init drops lines that were not yet written. The new session has logged nothing, so the file
    // stays as it was until SaveToFile adds the bare heading.
    EXPECT_EQ(LogFile(), first);
    QuorLogger::SaveToFile();
    EXPECT_EQ(LogFile(), first + "\n---new session---\n");
    EXPECT_EQ(QuorLogger::GetFilePath(), Game.Dir.Path("data/logs.txt"));

    QuorLogger::Init(*Game, {});
    EXPECT_EQ(QuorLogger::GetFilePath(), std::nullopt);
}

TEST_F(Logger, AFullDiskIsAWarningAndLosesNoLine) {
    // Writing to /dev/full fails as on a disk with no space left.
    std::filesystem::create_symlink("/dev/full", Game.Dir.Path("data/logs.txt"));
    QuorLogger::Init(*Game, {.IsWriteIntoFile = true, .WriteIntoFileInterval = 1});
    QuorLogger::Info(ETag::Saves, "kept");
    Game.Wait(3);
    // Three seconds span several intervals, yet exactly one warning is expected, so a full disk
    // does not flood the console. The write on demand throws instead, which tells its caller.
    EXPECT_THAT(Game.Logged(ELogSeverity::Warning), ElementsAre(HasSubstr("logs.txt")));
    EXPECT_EQ(Game.Exceptions(), "");
    EXPECT_THROW(QuorLogger::SaveToFile(), Loom::FileError);

    // Removes the link, not the device. The line and the heading were kept through the failures
    // and now reach a real file.
    std::filesystem::remove(Game.Dir.Path("data/logs.txt"));
    QuorLogger::SaveToFile();
    EXPECT_EQ(LogFile(), "\n---new session---\n[T][info][Saves] kept\n");
}

TEST_F(Logger, LogsOfAnotherThreadWaitForTheFrameAndOutlastAFailingListener) {
    InitAndListen();
    LogOffThread({"1", "poison", "2"});
    QuorLogger::Info(ETag::Battle, "main");
    Game.Step(2);
    // The main thread's line is heard first although it was logged last. The exception ends this
    // delivery after "1", and "2" stays in the queue.
    EXPECT_THAT(Heard, ElementsAre("Battle main", "Saves 1"));
    EXPECT_THAT(Game.Logged(ELogSeverity::Exception), ElementsAre("poisoned"));

    LogOffThread({"3"});
    Game.Step();
    // "2" was not lost: it comes with the next delivery and still ahead of "3".
    EXPECT_THAT(Heard, ElementsAre("Battle main", "Saves 1", "Saves 2", "Saves 3"));
}

TEST_F(Logger, AListenerAddedOrRemovedDuringAnItemHearsFromTheNextOn) {
    InitAndListen();
    std::vector<std::string> heard;
    Core::Subscription leaving{};
    Core::Subscription late{};
    const auto hear = [&heard](std::string name) {
        // The name is copied, because the returned listener lives on after this call; the list is
        // shared by reference.
        return [&heard, name](const LogItem& log) { heard.push_back(name + ' ' + log.Msg); };
    };
    // Subscribed before the others so that it is called first. The change then happens while
    // "leaving" still has its turn for "a" to come.
    const Core::Subscription changer = QuorLogger::EvLog.Subscribe([&](const LogItem& log) {
        hear("changer")(log);
        if (log.Msg == "a") {
            QuorLogger::EvLog.Unsubscribe(leaving);
            late = QuorLogger::EvLog.Subscribe(hear("late"));
        }
    });
    leaving = QuorLogger::EvLog.Subscribe(hear("leaving"));

    QuorLogger::Info(ETag::Saves, "a");
    QuorLogger::Info(ETag::Saves, "b");
    // The listeners of an item are settled when it is raised: "leaving" still hears "a", and
    // "late" starts with "b".
    EXPECT_THAT(heard, ElementsAre("changer a", "leaving a", "changer b", "late b"));
    // These listeners refer to locals of this test, while EvLog is static and outlives them.
    for (const Core::Subscription subscription : {changer, late})
        QuorLogger::EvLog.Unsubscribe(subscription);
}

TEST_F(Logger, ManyThreadsLoseNothingAndKeepTheirOrder) {
    constexpr std::size_t threadCount = 4;
    constexpr std::size_t logsEach = 2000;
    InitAndListen({.IsWriteIntoFile = true, .WriteIntoFileInterval = 0.1f});
    std::vector<std::jthread> threads;
    for (std::size_t thread = 0; thread < threadCount; ++thread)
        threads.emplace_back([thread] {
            for (std::size_t i = 0; i < logsEach; ++i)
                QuorLogger::Info(ETag::Saves, fmt::format("{} {}", thread, i));
        });
    // The lines arrive only as frames run, so the engine is driven until all 4 * 2000 = 8000 are
    // in.
    Testing::SpinUntil(Game, [&] { return Heard.size() == threadCount * logsEach; });

    std::map<char, int> next;
    // In "Saves 2 17" the character at index 6 is the thread's number, which holds for up to ten
    // threads. Each thread's lines must count up from 0 without a gap; how the threads mix is left
    // open.
    for (const std::string& line : Heard)
        ASSERT_EQ(line, fmt::format("Saves {} {}", line[6], next[line[6]]++));
}

TEST_F(Logger, EnginesMayComeAndGoWhileAThreadLogs) {
    InitAndListen();
    // Declared in the test, so it is stopped and joined before the fixture destroys the engine.
    const std::jthread worker([](std::stop_token stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(20)))
            QuorLogger::Info(ETag::Saves, "worker");
    });
    for (int i = 0; i < 10; ++i) {
        Game.Restart();
        // The worker's lines could be heard until the old engine was gone, so the list is cleared
        // after the restart, not before.
        Heard.clear();
        QuorLogger::Err(ETag::Battle, "to nobody");
        EXPECT_THAT(Heard, IsEmpty());
        InitAndListen();
        // Waits for a line from the worker, which proves that its logs find their way to the new
        // engine.
        Testing::SpinUntil(Game, [&] { return !Heard.empty(); });
    }
}

} // namespace
} // namespace QuorDebugConsole
