/*
 * Runs the saver against real files in the directory of a test engine with a stepped clock, and
 * checks results, log lines and what is left on disk. A load chooses between a main file and a
 * backup by their modification times, and falls back to the other if the first fails. A main file
 * that fails is moved aside under a time-stamped name so that the next save cannot overwrite it,
 * and if that move fails, saving is refused. The preference SaveFileCreated tells a lost game from
 * a first start.
 */
#include "quorsaves/QuorSaver.h"

#include "engine/Platform/Files.h"
#include "engine/Platform/Preferences.h"
#include "support/FileSizeLimit.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace QuorSaves {
namespace {

using namespace testing;

struct Model : IQuorSaveModel {
    int Coins = 0;

    CORE_FIELDS(Model, Coins)
};

Model WithCoins(int coins) {
    // The empty braces initialise the base class, which comes first in the aggregate.
    return {{}, coins};
}

// The subscriptions capture this, so an object must stay where it was built. Saver is built from
// Game, which therefore has to be declared before it.
struct Installation {
    Installation() {
        Saver.EvLogInfo.Subscribe([this](const std::string& line) { Lines.push_back("info: " + line); });
        Saver.EvLogError.Subscribe([this](const std::string& line) { Lines.push_back("error: " + line); });
    }

    // Writes nothing when there are no bytes. Times are set explicitly, as hours after the epoch
    // plus one, so which file is newer does not depend on how fast they were written: a main file
    // at 0 gets 01:00 and a backup at -1 gets 00:00.
    void Place(const std::string& name, const std::optional<std::string>& bytes, int writtenAt) {
        if (bytes)
            std::filesystem::last_write_time(Game.Dir.Write("data/saves/" + name, *bytes),
                                             std::chrono::file_clock::from_sys(std::chrono::sys_seconds()) +
                                                 std::chrono::hours(1 + writtenAt));
    }

    /// Where a main file that failed to load at this moment of the stepped clock is kept.
    std::string Kept(std::string_view suffix = "") const {
        return Game.Dir.Path(fmt::format("data/saves/save.zrn.unread-{}{}", Stamp(), suffix));
    }

    std::string Stamp() const {
        std::string stamp = Loom::FormatUtc(Game.Clock.UnixSeconds());
        // Leaves the compact form used in file names, such as 20231114T221320Z.
        std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
        return stamp;
    }

    Testing::TestEngine Game;
    QuorSaver Saver{*Game};
    std::vector<std::string> Lines;
};

TEST(QuorSaver, ChoosesBetweenTheMainFileAndTheBackup) {
    const std::string main = Loom::Serialize(WithCoins(1));
    const std::string backup = Loom::Serialize(WithCoins(2));
    const std::string null = "\xc0";
    const std::string broken = "\x07";
    const std::string fail = "fail: expected object, found number; ";
    const auto none = std::nullopt;

    // A main file that fails is moved out of the way of the next save.
    const std::string kept = "kept; ";
    // The main file is placed at hour 0, so BackupHoursNewer decides the order: at 1 the backup is
    // tried first, at 0 or -1 the main file is. HasSavedBefore matters when nothing loads: with it
    // the saves are reported lost as an error, without it the same files give NoSaves as plain
    // info. Coins of 0 stand for no model.
    const struct {
        std::optional<std::string> Main, Backup;
        int BackupHoursNewer;
        bool HasSavedBefore;
        std::string Level, Result, Log;
        int Coins;
    } cases[] = {
        {main, backup, 1, true, "error", "BackupNewerLoaded", "backup newer; success; ", 2},
        {main, broken, 1, true, "error", "BackupNewerFailedMainLoaded", "backup newer; " + fail + "main; success; ", 1},
        {null, null, 1, true, "error", "MainFailedBackupFailed",
         "backup newer; null; main; null; " + kept + "saves lost", 0},
        {main, backup, 0, true, "info", "MainLoaded", "main; success; ", 1},
        {null, backup, -1, true, "error", "MainFailedBackupLoaded", "main; null; " + kept + "backup; success; ", 2},
        {main, none, 0, false, "info", "MainLoaded", "main; success; ", 1},
        {broken, none, 0, true, "error", "MainFailedBackupFailed", "main; " + fail + kept + "no backup; saves lost", 0},
        {broken, none, 0, false, "info", "NoSaves", "main; " + fail + kept + "no backup; ", 0},
        {none, backup, 0, true, "error", "MainFailedBackupLoaded", "no main; backup; success; ", 2},
        {none, none, 0, true, "error", "MainFailedBackupFailed", "no main; no backup; saves lost", 0},
        {none, none, 0, false, "info", "NoSaves", "no main; no backup; ", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Log);
        Installation app;
        app.Place("save.zrn", row.Main, 0);
        app.Place("b_save.zrn", row.Backup, row.BackupHoursNewer);
        app.Game->Prefs().SetInt("SaveFileCreated", row.HasSavedBefore);

        const QuorLoaded<Model> loaded = app.Saver.Load<Model>();
        std::string log = row.Log;
        const bool isMainKept = log.find(kept) != std::string::npos;
        // The table holds only a marker, since the real path depends on the directory and the
        // clock of this row's installation.
        if (isMainKept)
            log.replace(log.find(kept), kept.size(), fmt::format("kept as {}; ", app.Kept()));
        EXPECT_EQ(Core::EnumName(loaded.Result), row.Result);
        EXPECT_EQ(loaded.Model ? loaded.Model->Coins : 0, row.Coins);
        // Patching runs only after a model was loaded, and adds its own part to the log even with
        // no patch registered. It is also a separate event, hence two lines for a successful load
        // and one for a failed one.
        EXPECT_EQ(loaded.Log, row.Coins ? log + "\npatch; done; " : log);
        EXPECT_EQ(app.Lines.at(0), row.Level + ": load; " + row.Result + "; " + log);
        EXPECT_EQ(app.Lines.size(), row.Coins ? 2u : 1u);
        if (isMainKept) {
            EXPECT_EQ(app.Game.Dir.Read(app.Kept().substr(app.Game.Dir.Path().size() + 1)), *row.Main);
        }
        // The main file is gone only if it was moved aside. If it loaded, or a newer backup made
        // reading it unnecessary, its bytes are unchanged.
        EXPECT_EQ(app.Game.Dir.Read("data/saves/save.zrn"), isMainKept ? "" : row.Main.value_or(""));
    }
}

TEST(QuorSaver, AMainFileThatFailsToLoadIsKeptAsideAndNoWriteReplacesIt) {
    Installation app;
    // Of the names that look like a kept file's, only those of its very form count.
    const std::vector<std::string> others = {
        "save.zrn.unread-20231114T221320Z-1",   "save.zrn.unread-20231114T221320Z-02", "save.zrn.unread-2023",
        "save.zrn.unread-20231114T221320Z.tmp", "b_save.zrn.unread-20231114T221320Z",  "notes.unread-20231114T221320Z"};
    // None of these may be counted towards the limit or removed to make room, so all of them are
    // expected in the final listing.
    for (const std::string& other : others)
        app.Game.Dir.Write("data/saves/" + other, "theirs");

    // Seven lost games: two in one second, then one a minute.
    std::vector<std::string> keptNames;
    for (int lost = 0; lost < 7; ++lost) {
        SCOPED_TRACE(lost);
        // The added text is 10 characters long, as in "and 0 more", so the valid data ends at
        // damaged.size() - 10, the position the log must name.
        const std::string damaged = Loom::Serialize(WithCoins(lost)) + fmt::format("and {} more", lost);
        app.Place("save.zrn", damaged, 0);
        const QuorLoaded<Model> loaded = app.Saver.Load<Model>();
        // The clock does not move after the first loss, so the second has the same stamp and gets
        // the suffix -2. From then on each loss has a minute of its own.
        const std::string keptPath = app.Kept(lost == 1 ? "-2" : "");
        EXPECT_THAT(loaded.Log, StartsWith(fmt::format("main; fail: the data ends at byte {} of {}; kept as {}; ",
                                                       damaged.size() - 10, damaged.size(), keptPath)));
        EXPECT_EQ(Loom::ReadFile(keptPath, 1 << 20), damaged);
        keptNames.push_back(keptPath.substr(keptPath.rfind('/') + 1));

        app.Saver.SaveMain(WithCoins(100 + lost));
        EXPECT_EQ(app.Lines.back(), "info: save main; success;");
        app.Game.Clock.Advance(lost == 0 ? 0 : 60);
    }
    // The first four stay, and the latest: each new one took the place of the one before it.
    std::vector<std::string> expected = {keptNames[0], keptNames[1], keptNames[2],
                                         keptNames[3], keptNames[6], "save.zrn"};
    std::ranges::copy(others, std::back_inserter(expected));
    EXPECT_THAT(app.Game.Dir.List("data/saves"), UnorderedElementsAreArray(expected));
    // Five files are kept at most. The fifth, at index 4, was removed when the sixth came, and the
    // sixth when the seventh came.
    EXPECT_THAT(app.Lines, Contains(HasSubstr("removed " + app.Game.Dir.Path("data/saves/" + keptNames[4]))));
    EXPECT_EQ(app.Saver.Load<Model>().Model->Coins, 106);
}

TEST(QuorSaver, AMainFileThatCouldNotBeKeptAsideFailsEverySave) {
    // Deep enough that the name of a kept file is too long, and that of a save's temporary file is not.
    constexpr std::size_t mainLength = 4076;
    std::string deep;
    Testing::TestEngine game([&](Loom::EngineSetup& setup) {
        deep = setup.DataDir;
        const std::size_t length = mainLength - std::string_view("/saves/save.zrn").size();
        // Adds directories of 200 characters while at least two characters would remain, so the
        // last name, filled in below, has between 1 and 201. No single name passes the usual limit
        // of 255; only the whole path is long. With ".unread-" and a stamp of 16 characters it
        // reaches 4076 + 24 = 4100, over the 4096 that Linux allows.
        while (deep.size() + 202 < length)
            deep += '/' + std::string(200, 'd');
        setup.DataDir = deep += '/' + std::string(length - deep.size() - 1, 'd');
    });
    QuorSaver saver(*game);
    std::vector<std::string> lines;
    saver.EvLogError.Subscribe([&](const std::string& line) { lines.push_back(line); });
    const std::string main = deep + "/saves/save.zrn";
    ASSERT_EQ(main.size(), mainLength);
    std::filesystem::create_directories(deep + "/saves");
    Loom::ReplaceFile(main, "\x07");
    // Marks that a game was saved before, so the failed load counts as a loss and not as NoSaves.
    game->Prefs().SetInt("SaveFileCreated", 1);

    EXPECT_EQ(saver.Load<Model>().Result, ELoadResult::MainFailedBackupFailed);
    EXPECT_THAT(lines.at(0), HasSubstr("; not kept: cannot move " + main + " to " + main + ".unread-"));
    EXPECT_THAT(lines.at(0), EndsWith(": File name too long; no backup; saves lost"));
    // Another target's file that fails to load leaves the main one as guarded as it was.
    std::filesystem::create_directories(deep + "/other");
    Loom::ReplaceFile(deep + "/other/x", "\x07");
    EXPECT_EQ(saver.TryLoadRaw<Model>({.FolderName = "other", .FileName = "x"}), nullptr);
    // The save has to move the unread file away first. That fails again, so the save is given up
    // and the old bytes stay.
    saver.SaveMain(WithCoins(2));
    EXPECT_EQ(Loom::ReadFile(main, 10), "\x07");
    // One error from the load and one from the save: the failed raw load raises no error event.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[1], MatchesRegex("save main; fail: cannot move .*: File name too long;"));
    EXPECT_THAT(game->SaveFailure(), Optional(HasSubstr("cannot move ")));
}

TEST(QuorSaver, TheFirstFilesKeptStayWhereTheClockIsSetBack) {
    Installation app;
    app.Game->Prefs().SetInt("SaveFileCreated", 1);
    // Each lost file has its own number after the bad byte, so the checks can tell which of them
    // survived. The clock moves on at the end, which gives each loss a new stamp.
    const auto loseAGame = [&](int lost) {
        app.Place("save.zrn", "\x07" + std::to_string(lost), 0);
        app.Saver.Load<Model>();
        app.Saver.SaveMain(WithCoins(lost));
        app.Game.Clock.Advance(60);
    };
    std::vector<std::string> first;
    for (int lost = 0; lost < 4; ++lost) {
        // The name has to be worked out before the call, which advances the clock.
        first.push_back(app.Kept().substr(app.Game.Dir.Path().size() + 1));
        loseAGame(lost);
    }
    // As a device's clock that was reset: ten years back.
    app.Game.Clock.Advance(-10 * 365 * 86'400.);
    // These files are newer but carry earlier stamps than the first four. Choosing what to remove
    // by the latest stamp alone would sacrifice one of the first.
    for (int lost = 4; lost < 10; ++lost)
        loseAGame(lost);
    for (int lost = 0; lost < 4; ++lost)
        EXPECT_EQ(app.Game.Dir.Read(first[lost]), "\x07" + std::to_string(lost));
    const std::vector<std::string> names = app.Game.Dir.List("data/saves");
    EXPECT_EQ(
        std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("save.zrn.unread-"); }),
        QuorSaveLoad::MaxUnreadKept);
}

// The order shows in the result: 10 doubled plus 1 is 21, while the reverse order would give 22. A
// patch that returns false, like idle, is left out of the log.
TEST(QuorSaver, PatchesRunInOrderAfterALoadButNotARawOne) {
    Installation app;
    app.Saver.AddPatch("double", [](IQuorSaveModel& model) { return static_cast<Model&>(model).Coins *= 2, true; });
    app.Saver.AddPatch("idle", [](IQuorSaveModel&) { return false; });
    app.Saver.AddPatch("gift", [](IQuorSaveModel& model) { return ++static_cast<Model&>(model).Coins, true; });
    app.Saver.SaveMain(WithCoins(10));
    EXPECT_EQ(app.Saver.Load<Model>().Model->Coins, 21);

    const QuorSaveTarget other{"slots", "2", "x"};
    EXPECT_FALSE(app.Saver.IsSaveExist(other));
    app.Game.Dir.Write("data/slots/2/b_x", Loom::Serialize(WithCoins(5)));
    // The backup, named with the prefix b_, is enough for a save to exist.
    EXPECT_TRUE(app.Saver.IsSaveExist(other));
    // With the patches applied this would be 11.
    EXPECT_EQ(app.Saver.TryLoadRaw<Model>(other)->Coins, 5);

    EXPECT_THAT(app.Lines, ElementsAre("info: save main; success;", "info: load; MainLoaded; main; success; ",
                                       "info: patch; applied double; applied gift; done; ",
                                       "info: load raw; MainFailedBackupLoaded; no main; backup; success; "));
}

TEST(QuorSaver, AFailedWriteIsReportedAndLeavesThePreviousSaveWhole) {
    Installation app;
    app.Place("save.zrn", Loom::Serialize(WithCoins(1)), 0);
    {
        // No room for a single byte.
        const Testing::FileSizeLimit limit(0, SIG_IGN);
        // Writing past a file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored the write fails with an error instead, and the saver can report it.
        // The block ends the limit before the checks that follow.
        app.Saver.SaveMain(WithCoins(2));
    }
    EXPECT_THAT(app.Lines, ElementsAre(MatchesRegex("error: save main; fail: .*File too large;")));
    EXPECT_THAT(app.Game.Dir.List("data/saves"), ElementsAre("save.zrn")) << "no temporary file is left";
    // A failed save must not set the mark, or a later start without files would be reported as
    // lost saves.
    EXPECT_FALSE(app.Game->Prefs().Has("SaveFileCreated"));
    EXPECT_EQ(app.Saver.Load<Model>().Model->Coins, 1);

    std::filesystem::remove_all(app.Game.Dir.Path("data/saves"));
    // The folder was just deleted, so the save has to create it again. A backup alone also sets
    // the mark.
    app.Saver.SaveBackup(WithCoins(3));
    EXPECT_EQ(app.Lines.back(), "info: save backup; success;");
    EXPECT_EQ(app.Game->Prefs().GetInt("SaveFileCreated"), 1);
    EXPECT_EQ(app.Saver.Load<Model>().Result, ELoadResult::MainFailedBackupLoaded);
}

TEST(QuorSaver, TellsTheFreeSpaceOrWhyItCannot) {
    Installation app;
    std::string error;
    EXPECT_THAT(app.Saver.TryGetAvailableSpaceMbOnDisk(error), Optional(Gt(0)));
    // Without the data directory there is nothing to measure, so the result is empty and the
    // reason goes to error.
    std::filesystem::remove_all(app.Game.Dir.Path("data"));
    EXPECT_EQ(app.Saver.TryGetAvailableSpaceMbOnDisk(error), std::nullopt);
    EXPECT_THAT(error, StartsWith("cannot examine"));
}

} // namespace
} // namespace QuorSaves
