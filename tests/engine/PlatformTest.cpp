#include "engine/Platform/DesktopOpener.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/Journal.h"
#include "engine/Platform/Preferences.h"
#include "support/FileAttributes.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

namespace Loom {
namespace {

using namespace testing;
using Testing::SetAttribute;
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
    // The program tells it should the game end before a write succeeds.
    EXPECT_THAT(game->Prefs().Failure(), Optional(HasSubstr("prefs.json")));

    std::filesystem::remove(game.Dir.Path("data/prefs.json"));
    game.Restart();
    EXPECT_EQ(game->Prefs().GetInt("a"), 1);

    // Nor once a write after it has succeeded.
    game->Prefs().SetInt("a", 2);
    std::filesystem::remove(game.Dir.Path("data/prefs.json"));
    CreateFolder(game.Dir.Path("data/prefs.json"));
    game->SetPaused(true);
    EXPECT_NE(game->Prefs().Failure(), std::nullopt);
    std::filesystem::remove(game.Dir.Path("data/prefs.json"));
    game->SetPaused(false);
    game->SetPaused(true);
    EXPECT_EQ(game->Prefs().Failure(), std::nullopt);
}

TEST(Files, AWriteIsNotStoppedByWhatAKilledOneLeftUnderItsName) {
    const Testing::TempDir dir;
    // A write that cannot even begin tells the temporary name of its number; the next ones take the numbers after it.
    std::uint64_t lastWrite = 0;
    try {
        ReplaceFile(dir.Path("missing/probe"), "");
    } catch (const FileError& error) {
        const std::string message = error.what();
        if (std::smatch number; std::regex_search(message, number, std::regex(R"(/probe\.\d+-(\d+)\.tmp)")))
            lastWrite = std::stoull(number[1]);
    }
    ASSERT_GT(lastWrite, 0u);
    // Process numbers come round, so an earlier process of this number may have been killed at any of its writes.
    for (std::uint64_t write = lastWrite + 1; write <= lastWrite + 1000; ++write)
        dir.Write(fmt::format("save.zrn.{}-{}.tmp", getpid(), write), "half");
    for (const std::string content : {"one", "two"}) {
        ReplaceFile(dir.Path("save.zrn"), content);
        EXPECT_EQ(dir.Read("save.zrn"), content);
    }
}

TEST(Files, TheFolderLockClearsAwayOnlyTheUnfinishedWritesOfItsFiles) {
    const Testing::TempDir dir;
    const std::vector<std::string> files{"prefs.json", "analytics_id", "saves/save.zrn", "saves/b_save.zrn"};
    const std::vector<std::string> leftovers{"prefs.json.7-3.tmp", "analytics_id.5-40.tmp", "saves/save.zrn.1-1.tmp",
                                             "saves/b_save.zrn.99-2.tmp"};
    // The folder may be one that the player shares with other programs.
    const std::vector<std::string> strangers{"notes.2024-1.tmp",
                                             "Documents/report.2024-1.tmp",
                                             "other/deep/cache.123-4.tmp",
                                             "other/prefs.json.1-1.tmp",
                                             "saves/notes.1-1.tmp",
                                             "save.zrn.1-1.tmp",
                                             "xprefs.json.1-1.tmp",
                                             "prefs.json.7-3.tmp.old",
                                             "prefs.json.x-3.tmp",
                                             "prefs.json.-1.tmp",
                                             "prefs.json.07-3.tmp",
                                             "prefs.json.7-03.tmp",
                                             "prefs.json.0-0.tmp",
                                             "notes.tmp",
                                             "saves/save.zrn",
                                             "prefs.json.2-2.tmp/inside"};
    for (const auto& name : leftovers)
        dir.Write(name, "half");
    for (const auto& name : strangers)
        dir.Write(name, name);

    const std::optional<FolderLock> lock = FolderLock::TryTake(dir.Path(), files);
    ASSERT_TRUE(lock.has_value());
    for (const auto& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(dir.Path(name))) << name;
    for (const auto& name : strangers)
        EXPECT_EQ(dir.Read(name), name);
}

TEST(Files, TheCheckBeforeTheGamePlaysLooksThroughALink) {
    // The game reads a file through its link, and takes a link to nothing for no file. A rename replaces the link.
    const Testing::TempDir elsewhere;
    elsewhere.Write("save.zrn", "kept");
    std::filesystem::create_directory(elsewhere.Path("folder"));
    ASSERT_EQ(mkfifo(elsewhere.Path("fifo").c_str(), 0644), 0);
    const std::pair<const char*, std::string_view> cases[] = {
        {"save.zrn", ""}, {"missing", ""}, {"fifo", "it is not a regular file"}, {"folder", "it is a folder"}};
    for (const auto& [target, refusal] : cases) {
        SCOPED_TRACE(target);
        const Testing::TempDir dir;
        std::filesystem::create_symlink(elsewhere.Path(target), dir.Path("save.zrn"));
        try {
            CheckReplaceable(dir.Path(), std::vector<std::string>{"save.zrn"});
            EXPECT_THAT(refusal, IsEmpty()) << "it is let through";
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), fmt::format("cannot replace {}: {}", dir.Path("save.zrn"), refusal));
        }
    }
    EXPECT_EQ(elsewhere.Read("save.zrn"), "kept");
}

/// How this process has a file open: O_RDONLY, O_WRONLY or O_RDWR, or -1 when it has not.
int AccessMode(const std::string& path) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        if (std::filesystem::read_symlink(entry.path(), gone) != path)
            continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        for (std::string label; info >> label;)
            if (int flags = 0; label == "flags:" && info >> std::oct >> flags)
                return flags & O_ACCMODE;
    }
    return -1;
}

/// Even root is kept to a file's mode once it gives up the rights that override it.
bool GiveUpTheRightsOverModes() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, rights) != 0)
        return false;
    rights[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    return syscall(SYS_capset, &header, rights) == 0;
}

/// Takes the lock in a process of its own, after `restrict` there, and exits with 0 when it holds it for reading. A
/// lock that waits is killed by the alarm.
void LockForReadingAlone(const std::string& folder, const std::function<bool()>& restrict) {
    if (!restrict()) {
        std::perror("cannot restrict the process");
        std::exit(2);
    }
    alarm(10);
    try {
        const std::optional<FolderLock> lock = FolderLock::TryTake(folder, {});
        std::exit(lock && AccessMode(folder + "/.lock") == O_RDONLY ? 0 : 1);
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::exit(1);
    }
}

TEST(Files, TheFolderLockWritesWhereItMayAndReadsWhereItMust) {
    // Over NFS, only a descriptor open for writing takes the lock.
    const Testing::TempDir dir;
    {
        const std::optional<FolderLock> lock = FolderLock::TryTake(dir.Path(), {});
        ASSERT_TRUE(lock.has_value());
        EXPECT_EQ(AccessMode(dir.Path(".lock")), O_RDWR);
        EXPECT_FALSE(FolderLock::TryTake(dir.Path(), {}).has_value());
    }
    EXPECT_TRUE(FolderLock::TryTake(dir.Path(), {}).has_value());
    EXPECT_EQ(AccessMode(dir.Path(".lock")), -1);

    // A lock file that its owner made read-only, and a folder on a system mounted read-only.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::filesystem::permissions(dir.Path(".lock"), std::filesystem::perms::owner_read);
    EXPECT_EXIT(LockForReadingAlone(dir.Path(), GiveUpTheRightsOverModes), testing::ExitedWithCode(0), "");
    std::filesystem::permissions(dir.Path(".lock"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string folder = dir.Path();
    EXPECT_EXIT(LockForReadingAlone(
                    folder,
                    [&] {
                        return unshare(geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
                               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                               mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                               mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
                    }),
                testing::ExitedWithCode(0), "");

    // A link could make the file somewhere else.
    const Testing::TempDir linked;
    std::filesystem::create_symlink(dir.Path("elsewhere"), linked.Path(".lock"));
    EXPECT_THROW(FolderLock::TryTake(linked.Path(), {}), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("elsewhere")));

    // A FIFO would wait for a writer, where it may not be written as where it may; a folder is not the game's either.
    const Testing::TempDir fifo;
    ASSERT_EQ(mkfifo(fifo.Path(".lock").c_str(), 0444), 0);
    EXPECT_EXIT(LockForReadingAlone(fifo.Path(), GiveUpTheRightsOverModes), testing::ExitedWithCode(1),
                "cannot lock .*: it is not a regular file");
    const Testing::TempDir directory;
    std::filesystem::create_directory(directory.Path(".lock"));
    for (const auto* where : {&fifo, &directory})
        EXPECT_THROW(FolderLock::TryTake(where->Path(), {}), FileError) << where->Path();

    // A lock file marked immutable or append-only refuses writing even to root. Marking it takes root's rights.
    for (const int attribute : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
        if (!SetAttribute(dir.Path(".lock"), attribute, true))
            GTEST_SKIP() << "this process may not mark the lock file " << attribute;
        // Else the folder could not be removed.
        const struct Unmark {
            std::string Path;
            int Attribute;
            ~Unmark() { EXPECT_TRUE(SetAttribute(Path, Attribute, false)); }
        } unmark{dir.Path(".lock"), attribute};
        const std::optional<FolderLock> lock = FolderLock::TryTake(dir.Path(), {});
        EXPECT_TRUE(lock.has_value()) << attribute;
        EXPECT_EQ(AccessMode(dir.Path(".lock")), O_RDONLY) << attribute;
    }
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

TEST(Shell, TheOpenerStartsItsProgramWithTheSignalsThatTheGameIgnoresAtTheirDefault) {
    // The game itself ignores broken pipes, so that a display that goes away can't end it unsaved, and writes past the
    // file-size limit, so that they fail as on a full disk.
    const struct Ignored {
        void (*Pipes)(int) = std::signal(SIGPIPE, SIG_IGN);
        void (*Sizes)(int) = std::signal(SIGXFSZ, SIG_IGN);
        ~Ignored() {
            std::signal(SIGPIPE, Pipes);
            std::signal(SIGXFSZ, Sizes);
        }
    } ignored;
    TestEngine game;
    const std::string told = game.Dir.Path("status");
    const std::string script = game.Dir.Write("tell.sh", "#!/bin/sh\ngrep SigIgn /proc/self/status > \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const auto opening = DesktopOpener(script).Open(told);
    Testing::SpinUntil(game, [&] { return !opening->IsBusy(); });
    const std::string status = game.Dir.Read("status");
    ASSERT_THAT(status, StartsWith("SigIgn:"));
    for (const int signal : {SIGPIPE, SIGXFSZ})
        EXPECT_EQ(std::stoull(status.substr(7), nullptr, 16) & (1ull << (signal - 1)), 0u) << signal << ": " << status;
}

TEST(Shell, AnOpenerThatFailsLaterIsTheOpeningsFailure) {
    TestEngine game;
    DesktopOpener opener("false");
    const auto opening = opener.Open("https://example.org/a");
    Testing::SpinUntil(game, [&] { return !opening->IsBusy(); });
    EXPECT_EQ(opening->Failure(), "false ended with code 1");

    // Started with SIGCHLD ignored, the game never learns how its children ended, only that they did.
    const struct ChildrenIgnored {
        void (*Before)(int) = std::signal(SIGCHLD, SIG_IGN);
        ~ChildrenIgnored() { std::signal(SIGCHLD, Before); }
    } ignored;
    const auto unknown = opener.Open("https://example.org/a");
    Testing::SpinUntil(game, [&] { return !unknown->IsBusy(); });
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
