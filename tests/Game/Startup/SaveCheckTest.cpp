/*
 * Checks the repair of a loaded save against a sound one from the middle of a game. Each table
 * case damages a fresh copy through MidGameWith, runs Repair on it, and compares the serialized
 * result with a second copy that has the expected change. Sound variations must pass untouched and
 * without an error, and each damage must log exactly one. The last test checks that the repair
 * also runs during a real launch.
 */
#include "Game/Scripts/Startup/SaveCheck.h"

#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "engine/Platform/Serializer.h"
#include "support/game/GameDriver.h"
#include "support/game/MidGame.h"

#include <gmock/gmock.h>

#include <limits>

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

using Edit = std::function<void(ModelGame&)>;

// Keeps each case of the tables on a line.
#define EDIT(...) [&]([[maybe_unused]] ModelGame& g) { __VA_ARGS__; }

// Builds a new model on each call, so a case can make both its damaged and its expected model
// without one affecting the other.
ModelGame MidGameWith(const Edit& edit) {
    ModelGame game = MidGameSave().Game.value();
    edit(game);
    return game;
}

/// Repairs `model`, and gives the errors that this logged.
std::vector<std::string> Repair(GameDriver& game, ModelGame& model) {
    // The same game serves all cases of a table, so the errors of earlier cases are still in its
    // log and have to be skipped.
    const std::size_t before = game.Logs().size();
    SaveCheck::Repair(model, game.Ctx().Configs(), game->Scene());
    std::vector<std::string> errors;
    for (const auto& log : std::span(game.Logs()).subspan(before))
        if (log.Type == QuorDebugConsole::ELogType::Error)
            errors.push_back(log.Msg);
    return errors;
}

TEST(SaveCheck, LeavesWhatTheGameCanPlay) {
    GameDriver game;
    // These look odd but are valid: a resource that no config knows, dolls at the top level of 20,
    // a full dorm of six, a camp with no health left, a wave whose enemies have all appeared, and
    // parts that have no running state saved yet.
    const Edit cases[] = {
        EDIT(),
        EDIT(g.Loc->LocIdx = 0),
        EDIT(g.Player->ResIdToCount["moon rock"] = 5),
        EDIT(g.Dorm->EcsDto = {{20, 5, 1, 1, 1, 2}}),
        EDIT(g.Mines->EcsDto->All[0] = {0, {1}}),
        EDIT(std::swap(g.Barrack->EcsDto->SlotIdxToDoll[0], g.Barrack->EcsDto->SlotIdxToDoll[3])),
        EDIT(g.Battle->EcsDto->CampHealth = 0, g.Battle->EcsDto->Dolls[0].Pos = {5, -3}),
        EDIT(g.Battle->WaveEnemiesSpawnedFlags = {true, true}),
        EDIT(g.Dorm.emplace(), g.Mines.emplace(), g.Closet.emplace(), g.Barrack.emplace(), g.Tutorial.emplace()),
    };
    for (const Edit& edit : cases) {
        // The loop variable refers into the array, so this difference is the index of the case.
        SCOPED_TRACE(&edit - cases);
        ModelGame model = MidGameWith(edit);
        EXPECT_THAT(Repair(game, model), IsEmpty());
        // Comparing the bytes covers every field that is saved, without an equality operator for
        // each model type.
        EXPECT_TRUE(Serialize(model) == Serialize(MidGameWith(edit)));
    }
}

TEST(SaveCheck, MendsOnlyWhatDoesNotFitAndLogsIt) {
    GameDriver game;
    // Battle units whose saved position is unusable are put here.
    const Vector2 midField = game.Loc().Battle().Bounds().Center();
    // This and the next three helpers have to return references. With a plain deduced type they
    // would return copies, and the edits would miss the model.
    const auto battle = [](ModelGame& g) -> BattleEcsDto& { return *g.Battle->EcsDto; };
    const auto mines = [](ModelGame & g) -> auto& {
        return g.Mines->EcsDto->All;
    };
    const auto barrack = [](ModelGame & g) -> auto& {
        return g.Barrack->EcsDto->SlotIdxToDoll;
    };
    const auto steps = [](ModelGame & g) -> auto& {
        return g.Tutorial->TutorialIdToCompletedFlag;
    };
    const BarrackEcsDto::DollDesc recruit{1, "felt", "twig"};

    // An empty outcome means that the sound model comes back. Of seven dolls in the dorm the six
    // strongest stay, sorted downwards, so a level 1 doll is lost. Wave 4 falls back to 3 and
    // keeps its single flag, as that fits there, whereas a flag list of the wrong length is reset.
    // A missing last tutorial step is added as not done, but a gap among the finished steps is
    // closed.
    const struct {
        Edit Damage;
        /// The repaired model, as a change of the sound one.
        Edit Outcome;
    } cases[] = {
        {EDIT(g.Loc->LocIdx = 3), EDIT(g.Loc->LocIdx = 2)},
        {EDIT(g.Loc->RestartsCount = -1), EDIT()},
        {EDIT(g.Player->Ms = NaN), EDIT(g.Player->Ms = 0)},
        {EDIT(g.Player->Ms = -5), EDIT(g.Player->Ms = 0)},
        {EDIT(g.Player->ResIdToCount["wood"] = -1), EDIT(g.Player->ResIdToCount["wood"] = 0)},
        {EDIT(g.Dorm->EcsDto = {{1, 3, 0}}), EDIT()},
        {EDIT(g.Dorm->EcsDto = {{1, 21, 1}}), EDIT(g.Dorm->EcsDto = {{1, 4, 1}})},
        {EDIT(g.Dorm->EcsDto = {{1, 1, 1, 2, 1, 1, 3}}), EDIT(g.Dorm->EcsDto = {{3, 2, 1, 1, 1, 1}})},
        {EDIT(mines(g).pop_back()), EDIT()},
        {EDIT(mines(g)[1].Lvl = 3), EDIT(mines(g)[1].Lvl = 2)},
        {EDIT(mines(g)[0].SlotIdxToDollLvl.push_back(1)), EDIT()},
        {EDIT(mines(g)[2].SlotIdxToDollLvl = {1}), EDIT()},
        {EDIT(g.Closet->WeaponIdx = 3), EDIT()},
        {EDIT(g.Closet->ArmorIdx = -1), EDIT(g.Closet->ArmorIdx = 0)},
        {EDIT(g.Closet->IsUnlocked = false), EDIT(g.Closet->IsUnlocked = false, g.Closet->EcsDto.emplace())},
        {EDIT(barrack(g).pop_back()), EDIT()},
        {EDIT(barrack(g)[2]->ArmorId = "tin"), EDIT()},
        {EDIT(barrack(g)[1] = barrack(g)[3] = recruit), EDIT(barrack(g)[1] = recruit)},
        {EDIT(g.Battle->WaveIdx = 4, g.Battle->WaveEnemiesSpawnedFlags = {true}),
         EDIT(g.Battle->WaveIdx = 3, g.Battle->WaveEnemiesSpawnedFlags = {true})},
        {EDIT(g.Battle->WaveEnemiesSpawnedFlags = {true}), EDIT()},
        {EDIT(g.Battle->WaveEnemiesSpawnedFlags = {false, false}), EDIT()},
        {EDIT(battle(g).Enemies.push_back({0, 1, {0, 9}})), EDIT()},
        {EDIT(battle(g).Enemies.push_back({2, 1, {0, 9}})), EDIT()},
        {EDIT(battle(g).Enemies[0].Health = 1e9f), EDIT(battle(g).Enemies[0].Health = 20)},
        {EDIT(battle(g).Enemies[0].Pos.x = NaN), EDIT(battle(g).Enemies[0].Pos = midField)},
        {EDIT(battle(g).CampHealth = Inf), EDIT(battle(g).CampHealth = 200)},
        {EDIT(battle(g).Dolls[0].Health = NaN), EDIT(battle(g).Dolls[0].Health = 40)},
        {EDIT(battle(g).Dolls[0].WeaponId = ""), EDIT(battle(g).Dolls[0].WeaponId = "twig")},
        {EDIT(battle(g).Dolls[0].Pos.y = 500), EDIT(battle(g).Dolls[0].Pos = midField)},
        {EDIT(battle(g).Dolls.resize(5000, battle(g).Dolls[0])),
         EDIT(battle(g).Dolls.resize(SaveCheck::MaxBattleDollsCount, battle(g).Dolls[0]))},
        {EDIT(steps(g).pop_back()), EDIT(steps(g).back() = false)},
        {EDIT(steps(g)[4] = false), EDIT()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        ModelGame model = MidGameWith(each.Damage);
        // One damage gives one error, even where the repair changes a whole list, as with the 5000
        // dolls.
        EXPECT_THAT(Repair(game, model), testing::SizeIs(1));
        EXPECT_TRUE(Serialize(model) == Serialize(MidGameWith(each.Outcome)));
    }
}

TEST(SaveCheck, RunsAtStartUpOnWhatWasLoaded) {
    GameDriver game({.IsLaunched = false});
    ModelsCtx save = MidGameSave();
    // Without a battle the wave reads as 0, which is no valid wave, so the launch must log that it
    // was raised to 1.
    save.Game->Battle.reset();
    // Far more than an int can hold even when counted in minutes, which is what the check below
    // divides for.
    save.Stats->SecsInRealFromInstall = 1e30f;
    game.WriteSave(save);
    game.Launch();

    EXPECT_THAT(game.Logs("Saves"), Contains("repair; wave: 0 -> 1"));
    EXPECT_LT(game.Ctx().Models().Stats->SecsInRealFromInstall / 60, std::numeric_limits<int>::max());
    // The dorm was sound, so it must come through the repair of the other parts unchanged.
    EXPECT_THAT(game.Snapshot().Dorm->EcsDto->DollsLvls, ElementsAre(1, 3, 1));
}

} // namespace
} // namespace Game
