/*
 * Makes saving fail in several ways and checks that the previous save survives and that the game
 * plays on wherever the process lives. The fixture starts each test with one saved doll and one
 * unsaved, so the dolls found after a relaunch tell which save was read. Faults are lifted before
 * a test expects a save to succeed.
 */
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "engine/Platform/Serializer.h"
#include "quorsaves/QuorSaver.h"
#include "support/FileSizeLimit.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Testing::FileSizeLimit;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

/// A game with one doll in its save, and a second that it has yet to save.
class FailedSaving : public testing::Test {
protected:
    FailedSaving() {
        Game.TapOn("buy_one");
        Game.PauseAndResume();
        Game.TapOn("buy_one");
    }

    // Relaunches from what is on the disk, so unsaved dolls are gone. The list holds a level for
    // each doll: one saved doll gives {1}.
    std::vector<int> DollsAfterACrash() {
        Game.Restart();
        Game.Launch();
        return Game.Snapshot().Dorm->EcsDto->DollsLvls;
    }

    // Inside the fixture this member hides the namespace of the same name.
    GameDriver Game;
};

TEST_F(FailedSaving, AKillInMidWriteLeavesThePreviousSave) {
    Game.Snapshot();
    const std::size_t size = Serialize(Game.Ctx().Models()).size();
    const auto saveAndDieAt = [&](std::size_t written) {
        // A write past the limit raises SIGXFSZ, and its handler kills the process with a signal
        // that can't be caught, so no cleanup runs.
        const FileSizeLimit limit(written, [](int) { std::raise(SIGKILL); });
        Game.Ctx().Saver().SaveMain(Game.Ctx().Models());
    };
    // EXPECT_EXIT runs the statement in a child process, so the game here lives on while both
    // share the files. The last cut lacks a single byte.
    for (const std::size_t written : {std::size_t{0}, size / 2, size - 1})
        EXPECT_EXIT(saveAndDieAt(written), testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(DollsAfterACrash(), ElementsAre(1));

    Game.TapOn("buy_one");
    Game.PauseAndResume();
    EXPECT_THAT(DollsAfterACrash(), ElementsAre(1, 1));
}

TEST_F(FailedSaving, AFullDiskLeavesThePreviousSaveAndTheGameRunning) {
    {
        // With the signal ignored, the write fails with an error instead of ending the process.
        // The limit is lifted at the end of this block.
        const FileSizeLimit limit(100, SIG_IGN);
        Game.PauseAndResume();
        // Long enough for the log file to be due as well.
        Game.Wait(10);
    }
    EXPECT_THAT(Game.Logs("Saves"), Contains(StartsWith("save main; fail: ")));
    EXPECT_EQ(Game.Exceptions(), "");
    // The program tells it should the game end before a save succeeds.
    EXPECT_THAT(Game->SaveFailure(), Optional(HasSubstr("File too large")));
    EXPECT_THAT(DollsAfterACrash(), ElementsAre(1));
    Game.PauseAndResume();
    EXPECT_EQ(Game->SaveFailure(), std::nullopt);
}

TEST_F(FailedSaving, AFolderThatCannotBeMadeLeavesThePreviousSaveAndTheGameRunning) {
    // A file stands where the folder of saves has to be.
    std::filesystem::rename(Game.Dir.Path("data/saves"), Game.Dir.Path("data/saves.away"));
    Game.Dir.Write("data/saves", "");
    Game.PauseAndResume();
    EXPECT_THAT(Game.Logs("Saves"), Contains(StartsWith("save main; fail: cannot create ")));
    EXPECT_EQ(Game.Exceptions(), "");
    EXPECT_THAT(Game->SaveFailure(), Optional(HasSubstr("cannot create ")));
    Game.TapOn("buy_one");
    EXPECT_EQ(Game.Ents<DollComp>().size(), 3);

    // The file has to go first, since a folder can't be renamed onto it.
    std::filesystem::remove(Game.Dir.Path("data/saves"));
    std::filesystem::rename(Game.Dir.Path("data/saves.away"), Game.Dir.Path("data/saves"));
    EXPECT_THAT(DollsAfterACrash(), ElementsAre(1));
}

TEST_F(FailedSaving, ASaveThatSucceedsAfterOneThatFailedIsNoFailure) {
    std::filesystem::rename(Game.Dir.Path("data/saves"), Game.Dir.Path("data/saves.away"));
    Game.Dir.Write("data/saves", "");
    Game.PauseAndResume();
    // Without a failure first, the last check would prove nothing. Unlike the full disk's test, no
    // relaunch comes between, so the same running game has to clear it.
    ASSERT_NE(Game->SaveFailure(), std::nullopt);

    std::filesystem::remove(Game.Dir.Path("data/saves"));
    std::filesystem::rename(Game.Dir.Path("data/saves.away"), Game.Dir.Path("data/saves"));
    Game.PauseAndResume();
    EXPECT_EQ(Game->SaveFailure(), std::nullopt);
}

} // namespace
} // namespace Game
