/*
 * Checks that a save survives writing and reading, and which parts of it a launch keeps. FullModel
 * supplies the record, and the table puts it on disk as the main save, as the backup, altered or
 * not at all. After the launch the test compares the game state, the log of saves and the
 * analytics events, which LaunchEvents and EventParam cut out of the logged text. The save files
 * and the preference must be written before the launch, which decides on them.
 */
#include "engine/Platform/Preferences.h"
#include "engine/Platform/Serializer.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;

/// A record in which no field has its default value.
ModelsCtx FullModel(EBalanceVer balanceVer) {
    // A field that reading skipped would be left at its default and show up as a difference when
    // the record is written again. A default value here would hide that.
    ModelsCtx model{.GameVer = "1.2.3", .BalanceVer = balanceVer, .Stats = ModelGameStats{600, 900, 30, -5}};
    model.Game =
        ModelGame{ModelPlayer{777.5f, {{"wood", 3}}},
                  ModelLoc{2, 4},
                  ModelDorm{DormEcsDto{{1, 3}}},
                  ModelMines{MinesEcsDto{{{2, {std::nullopt, 2}}, {1, {1}}, {0, {}}}}},
                  ModelCloset{true, 1, 2, ClosetEcsDto{3}},
                  ModelBarrack{BarrackEcsDto{{std::nullopt, {{2, "felt", "twig"}}, std::nullopt, std::nullopt}}},
                  ModelBattle{2, {true, false}, BattleEcsDto{150, {{1, "felt", "twig", 7, {1, 5}}}, {{0, 9, {0, 10}}}}},
                  ModelTutorial{std::vector<bool>(18, true)}};
    return model;
}

/// The launch events without their versions, in short: "game:launch".
std::string LaunchEvents(const GameDriver& game) {
    std::string events;
    for (const std::string& log : game.Logs("Analytics")) {
        const std::size_t name = log.find("Event ");
        if (name == std::string::npos)
            continue;
        // The 6 is the length of "Event ". The name runs to the end of its line, and the part
        // after the last space of the entry is its final value. Every event leaves a trailing
        // space, which the expected texts need too.
        events += log.substr(name + 6, log.find('\n') - name - 6) + ':' + log.substr(log.rfind(' ') + 1) + ' ';
    }
    return events;
}

/// The value of a parameter of the first event of that name; none when no such event was sent.
std::optional<std::string> EventParam(const GameDriver& game, std::string_view event, std::string_view param) {
    for (const std::string& log : game.Logs("Analytics")) {
        // The line break keeps a search for "game" from matching "game_version_update".
        if (log.find(fmt::format("Event {}\n", event)) == std::string::npos)
            continue;
        const std::size_t start = log.find(fmt::format("\n{}: ", param));
        if (start == std::string::npos)
            return std::nullopt;
        // The 3 stands for the line break before the name and the colon and space after it.
        const std::size_t value = start + param.size() + 3;
        // For a parameter on the last line no line break is found. The length is then huge, and
        // substr stops at the end of the text.
        return log.substr(value, log.find('\n', value) - value);
    }
    return std::nullopt;
}

TEST(SaveModel, SurvivesTheRoundTrip) {
    const std::string bytes = Serialize(FullModel(EBalanceVer::V4Support));
    const auto model = Deserialize<ModelsCtx>(bytes);
    EXPECT_EQ(Serialize(model), bytes);
    // A field left out by both writing and reading would give equal bytes, so two values are also
    // looked at directly. One of them is an empty slot, which must not turn into a doll.
    EXPECT_THAT(model.Game->Mines->EcsDto->All[0].SlotIdxToDollLvl, ElementsAre(std::nullopt, 2));
    EXPECT_EQ(model.Game->Battle->EcsDto->Dolls[0].Pos, Vector2(1, 5));
}

TEST(SavesSetup, DecidesWhatToKeepOfASave) {
    using enum EBalanceVer;
    const std::string good = Serialize(FullModel(V4Support));
    // Keeps its stats and balance version but has no game in it, so it must lead to a new game
    // with the old stats.
    ModelsCtx withoutGame = FullModel(V4Control);
    withoutGame.Game.reset();

    struct Case {
        const char* What;
        std::string Main;
        std::string Backup;
        const char* Settings;
        bool IsNewGame;
        bool IsStatsKept;
        const char* Balance;
        const char* Events;
    };
    const char* firstStart = "game:firstlaunch game:launch game_version_update:1.2.3 game_balance_update:V4Control ";
    // The balance is written as the one before and the one now. A game under an old or unknown
    // balance is dropped along with its stats, but its game version was read, so no version update
    // is sent. When nothing readable is left, the version before is unknown and both updates go
    // out. A loss is reported for a missing or unreadable main save, except on a true first start
    // and with saves turned off.
    const Case cases[] = {
        {"first start", "", "", "", true, false, "Unknown -> V4Control", firstStart},
        {"saves off", good, "", R"("GameSettings": {"IsSavesOn": false})", true, false, "Unknown -> V4Control",
         firstStart},
        {"good save", good, "", "", false, true, "V4Support -> V4Support", "game:launch "},
        {"no game", Serialize(withoutGame), "", "", true, true, "V4Control -> V4Control",
         "game:firstlaunch game:launch "},
        {"old balance", Serialize(FullModel(V3Control)), "", "", true, false, "V3Control -> V4Support",
         "game:firstlaunch game:launch game_balance_update:V4Support "},
        {"unknown balance", Serialize(FullModel(static_cast<EBalanceVer>(77))), "", "", true, false, "77 -> V4Support",
         "game:firstlaunch game:launch game_balance_update:V4Support "},
        {"only a backup", "", good, "", false, true, "V4Support -> V4Support",
         "game:launch saves_lost:MainFailedBackupLoaded "},
        {"lost", "noise", "", "", true, false, "Unknown -> V4Support",
         "game:firstlaunch game:launch game_version_update:1.2.3 game_balance_update:V4Support "
         "saves_lost:MainFailedBackupFailed "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        GameDriver game({.IsLaunched = false, .Settings = c.Settings});
        if (!c.Main.empty()) {
            game.Dir.Write("data/saves/save.zrn", c.Main);
            // Records that a save was once made. Without it, nothing on disk looks like a first
            // start.
            game->Prefs().SetInt("SaveFileCreated", 1);
        }
        if (!c.Backup.empty())
            game.Dir.Write("data/saves/b_save.zrn", c.Backup);
        game.Launch();

        EXPECT_EQ(game.Ctx().IsNewGame(), c.IsNewGame);
        // A new game begins at location 1, and FullModel is at 2.
        EXPECT_EQ(game.Model().Loc->LocIdx, c.IsNewGame ? 1 : 2);
        // The record brings at least 600 seconds, and the launch may add some, so the check is a
        // lower bound and not an equality.
        EXPECT_EQ(game.Ctx().Models().Stats->SecsInGameFromInstall >= 600, c.IsStatsKept);
        EXPECT_THAT(game.Logs("Saves"), testing::Contains(std::string("balance version: ") + c.Balance));
        EXPECT_EQ(LaunchEvents(game), c.Events);
        // The analytics are told the same balance before as the log.
        if (const auto previous = EventParam(game, "game_balance_update", "previous_version")) {
            EXPECT_EQ(*previous, std::string_view(c.Balance).substr(0, std::string_view(c.Balance).find(' ')));
        }
    }
}

} // namespace
} // namespace Game
