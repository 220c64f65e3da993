#include "engine/Platform/DesktopOpener.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/Journal.h"
#include "engine/Platform/Preferences.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace Loom {
namespace {

using namespace testing;
using Testing::TestEngine;

TEST(Preferences, AreWrittenAtPauseAndAtExitAndKeepTheirTypes) {
    TestEngine game;
    game->Prefs().SetInt("int", -3);
    game->Prefs().SetFloat("whole", 2);
    EXPECT_EQ(game.Dir.Read("data/prefs.json"), "");
    game->SetPaused(true);
    EXPECT_THAT(game.Dir.Read("data/prefs.json"), HasSubstr("-3"));

    game->Prefs().SetFloat("tenth", 0.1f);
    game->Prefs().SetString("text", "olá\n");
    game->Prefs().SetString("noise", "\xff");
    game.Restart();
    const Preferences& prefs = game->Prefs();
    EXPECT_EQ(prefs.GetInt("int"), -3);
    EXPECT_EQ(prefs.GetFloat("whole"), 2);
    EXPECT_EQ(prefs.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs.GetString("text"), "olá\n");
    EXPECT_EQ(prefs.GetInt("text", 7), 7);
}

TEST(Preferences, ADamagedFileCountsAsEmptyWithAWarning) {
    for (const std::string& content : {std::string(R"({"a": 1, "b)"), std::string("[1]"), std::string(99'999, '[')}) {
        const Testing::TempDir dir;
        Log log(false);
        std::vector<ELogSeverity> logged;
        log.EvMessage.Subscribe([&](const LogMessage& message) { logged.push_back(message.Severity); });
        EXPECT_FALSE(Preferences(dir.Write("prefs.json", content), log).Has("a"));
        EXPECT_THAT(logged, ElementsAre(ELogSeverity::Warning));
    }
}

TEST(Preferences, AFailedWriteIsAWarningAndIsTriedAgain) {
    TestEngine game;
    game->Prefs().SetInt("a", 1);
    CreateFolder(game.Dir.Path("data/prefs.json"));
    game->SetPaused(true);
    EXPECT_THAT(game.Logged(ELogSeverity::Warning), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_THAT(game.Dir.List("data/"), Not(Contains(EndsWith(".tmp"))));

    std::filesystem::remove(game.Dir.Path("data/prefs.json"));
    game.Restart();
    EXPECT_EQ(game->Prefs().GetInt("a"), 1);
}

TEST(Files, AWriteIsNotStoppedByWhatAKilledOneLeftUnderItsName) {
    const Testing::TempDir dir;
    // Process numbers come round, so an earlier process of this number may have been killed at any of its writes.
    for (int write = 1; write <= 1000; ++write)
        dir.Write(fmt::format("save.zrn.{}-{}.tmp", getpid(), write), "half");
    for (const std::string content : {"one", "two"}) {
        ReplaceFile(dir.Path("save.zrn"), content);
        EXPECT_EQ(dir.Read("save.zrn"), content);
    }
}

TEST(Files, TheFolderLockClearsAwayUnfinishedWritesAndFollowsNoLink) {
    const Testing::TempDir dir;
    for (const char* name : {"prefs.json.7-3.tmp", "saves/save.zrn.1-1.tmp", "saves/save.zrn", "notes.tmp",
                             "prefs.json.7-3.tmp.old", "journals/analytics.txt"})
        dir.Write(name, "");
    {
        const std::optional<FolderLock> lock = FolderLock::TryTake(dir.Path());
        ASSERT_TRUE(lock.has_value());
        EXPECT_FALSE(FolderLock::TryTake(dir.Path()).has_value());
        EXPECT_THAT(dir.List(""), ElementsAre(".lock", "journals", "notes.tmp", "prefs.json.7-3.tmp.old", "saves"));
        EXPECT_THAT(dir.List("saves"), ElementsAre("save.zrn"));
    }
    EXPECT_TRUE(FolderLock::TryTake(dir.Path()).has_value());

    const Testing::TempDir linked;
    std::filesystem::create_symlink(dir.Path("elsewhere"), linked.Path(".lock"));
    EXPECT_THROW(FolderLock::TryTake(linked.Path()), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("elsewhere")));
}

TEST(Shell, OpensOnlyWebAddressesAndFilesThatExist) {
    TestEngine game;
    game.WriteAsset("documents/rules.html", "");
    std::vector<std::optional<std::string>> failures;
    for (const char* address : {"https://example.org/a", "documents/rules.html", "", "--help", "ssh://example.org"})
        failures.push_back(Testing::Finish(game, game->Shell().OpenAddress(address)));
    game->Shell().ShareFile(game.Dir.Write("data/logs.txt", ""));
    game->Shell().ShareFile(game.Dir.Path("missing"));

    EXPECT_THAT(game.Opener.Opened, ElementsAre("https://example.org/a", EndsWith("/assets/documents/rules.html"),
                                                EndsWith("/data/logs.txt")));
    const auto notShipped = Optional(HasSubstr("neither a web address nor a shipped document"));
    EXPECT_THAT(failures, ElementsAre(std::nullopt, std::nullopt, notShipped, notShipped, notShipped));
    // Whoever asks for an address tells its failure; a share has nobody to tell it.
    EXPECT_THAT(game.Logged(ELogSeverity::Warning), ElementsAre(HasSubstr("/missing\" was not opened")));
}

TEST(Shell, TheDesktopOpenerPassesItsTargetAsOneUntouchedArgument) {
    TestEngine game;
    const std::string target = game.Dir.Path("a b;$(exit)");
    const auto opening = DesktopOpener("touch").Open(target);
    Testing::SpinUntil(game, [&] { return !opening->IsBusy(); });
    EXPECT_TRUE(FileExists(target));
    EXPECT_EQ(opening->Failure(), std::nullopt);
    EXPECT_THROW(DesktopOpener(game.Dir.Path("missing")).Open(target), Exception);
}

TEST(Shell, AnOpenerThatFailsLaterIsTheOpeningsFailure) {
    TestEngine game;
    DesktopOpener opener("false");
    const auto opening = opener.Open("https://example.org/a");
    Testing::SpinUntil(game, [&] { return !opening->IsBusy(); });
    EXPECT_EQ(opening->Failure(), "false ended with code 1");

    // Started with SIGCHLD ignored, the game never learns how its children ended, only that they did.
    const auto handlerBefore = std::signal(SIGCHLD, SIG_IGN);
    const auto unknown = opener.Open("https://example.org/a");
    Testing::SpinUntil(game, [&] { return !unknown->IsBusy(); });
    std::signal(SIGCHLD, handlerBefore);
    EXPECT_EQ(unknown->Failure(), std::nullopt);
}

TEST(Shell, TheAdvertisingIdBelongsToTheInstallation) {
    TestEngine game;
    const std::string id = game->Shell().AdvertisingId();
    game.Restart();
    EXPECT_EQ(game->Shell().AdvertisingId(), id);
    EXPECT_NE(TestEngine()->Shell().AdvertisingId(), id);

    for (const std::string& damaged : {id + id, std::string(id.size(), '\0')}) {
        game.Dir.Write("data/advertising_id", damaged);
        EXPECT_THAT(game->Shell().AdvertisingId(), testing::MatchesRegex("[-0-9a-f]{36}"));
    }
}

TEST(Journal, KeepsTheNewestLinesInBoundedRoom) {
    TestEngine game;
    Journal journal(*game, "test");
    for (int i = 0; i < 1000; ++i)
        journal.Write(std::string(1000, 'x'));
    journal.Write("two\nlines");

    const std::string kept = game.Dir.Read("data/journals/test.old.txt") + game.Dir.Read("data/journals/test.txt");
    EXPECT_THAT(kept.size(), AllOf(Gt(Journal::FullBytes), Lt(2 * Journal::FullBytes)));
    EXPECT_TRUE(kept.ends_with("x\n2023-11-14T22:13:20Z two lines\n"));
}

TEST(Journal, WarnsOnceWhenItCannotBeWritten) {
    TestEngine game;
    game.Dir.Write("data/journals", "a file in the folder's place");
    Journal journal(*game, "test");
    journal.Write("a");
    journal.Write("b");
    EXPECT_THAT(game.Logged(ELogSeverity::Warning), SizeIs(1));
}

} // namespace
} // namespace Loom
