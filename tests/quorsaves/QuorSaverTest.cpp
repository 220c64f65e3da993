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
    return {{}, coins};
}

struct Installation {
    Installation() {
        Saver.EvLogInfo.Subscribe([this](const std::string& line) { Lines.push_back("info: " + line); });
        Saver.EvLogError.Subscribe([this](const std::string& line) { Lines.push_back("error: " + line); });
    }

    void Place(const std::string& name, const std::optional<std::string>& bytes, int writtenAt) {
        if (bytes)
            std::filesystem::last_write_time(Game.Dir.Write("data/saves/" + name, *bytes),
                                             std::chrono::file_clock::from_sys(std::chrono::sys_seconds()) +
                                                 std::chrono::hours(1 + writtenAt));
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

    const struct {
        std::optional<std::string> Main, Backup;
        int BackupHoursNewer;
        bool HasSavedBefore;
        std::string Level, Result, Log;
        int Coins;
    } cases[] = {
        {main, backup, 1, true, "error", "BackupNewerLoaded", "backup newer; success; ", 2},
        {main, broken, 1, true, "error", "BackupNewerFailedMainLoaded", "backup newer; " + fail + "main; success; ", 1},
        {null, null, 1, true, "error", "MainFailedBackupFailed", "backup newer; null; main; null; saves lost", 0},
        {main, backup, 0, true, "info", "MainLoaded", "main; success; ", 1},
        {null, backup, -1, true, "error", "MainFailedBackupLoaded", "main; null; backup; success; ", 2},
        {main, none, 0, false, "info", "MainLoaded", "main; success; ", 1},
        {broken, none, 0, true, "error", "MainFailedBackupFailed", "main; " + fail + "no backup; saves lost", 0},
        {broken, none, 0, false, "info", "NoSaves", "main; " + fail + "no backup; ", 0},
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
        EXPECT_EQ(Core::EnumName(loaded.Result), row.Result);
        EXPECT_EQ(loaded.Model ? loaded.Model->Coins : 0, row.Coins);
        EXPECT_EQ(loaded.Log, row.Coins ? row.Log + "\npatch; done; " : row.Log);
        EXPECT_EQ(app.Lines.at(0), row.Level + ": load; " + row.Result + "; " + row.Log);
        EXPECT_EQ(app.Lines.size(), row.Coins ? 2u : 1u);
    }
}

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
    EXPECT_TRUE(app.Saver.IsSaveExist(other));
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
        app.Saver.SaveMain(WithCoins(2));
    }
    EXPECT_THAT(app.Lines, ElementsAre(MatchesRegex("error: save main; fail: .*File too large;")));
    EXPECT_THAT(app.Game.Dir.List("data/saves"), ElementsAre("save.zrn")) << "no temporary file is left";
    EXPECT_FALSE(app.Game->Prefs().Has("SaveFileCreated"));
    EXPECT_EQ(app.Saver.Load<Model>().Model->Coins, 1);

    std::filesystem::remove_all(app.Game.Dir.Path("data/saves"));
    app.Saver.SaveBackup(WithCoins(3));
    EXPECT_EQ(app.Lines.back(), "info: save backup; success;");
    EXPECT_EQ(app.Game->Prefs().GetInt("SaveFileCreated"), 1);
    EXPECT_EQ(app.Saver.Load<Model>().Result, ELoadResult::MainFailedBackupLoaded);
}

TEST(QuorSaver, TellsTheFreeSpaceOrWhyItCannot) {
    Installation app;
    std::string error;
    EXPECT_THAT(app.Saver.TryGetAvailableSpaceMbOnDisk(error), Optional(Gt(0)));
    std::filesystem::remove_all(app.Game.Dir.Path("data"));
    EXPECT_EQ(app.Saver.TryGetAvailableSpaceMbOnDisk(error), std::nullopt);
    EXPECT_THAT(error, StartsWith("cannot examine"));
}

} // namespace
} // namespace QuorSaves
