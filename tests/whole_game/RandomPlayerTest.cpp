// A random player plays RANDOM_PLAYER_SEEDS new games on the shipped content, numbered from RANDOM_PLAYER_FIRST, for
// RANDOM_PLAYER_MINUTES of game time each, and then the scripted player takes over. A seed always gives the same game,
// so a failure, which names its seed, is repeated by setting these three in the environment.

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrackSlot.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "engine/Canvas/CanvasButton.h"
#include "engine/Platform/Serializer.h"
#include "engine/Render/Camera.h"
#include "playthrough/Pace.h"
#include "playthrough/ScriptedPlayer.h"
#include "playthrough/Sight.h"
#include "support/game/TutorialFollower.h"
#include "uikit/Display/DisplayHandler.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace Game {
namespace {

using Playthrough::PaceTarget;
using Playthrough::ScriptedPlayer;
using Playthrough::Sight;

/// What the player owns: the dolls by level and place, the money, the resources and the wave reached.
struct Holdings {
    std::vector<int> Dorm;
    /// By mine and slot, only the staffed ones.
    std::map<std::pair<int, int>, int> Mines;
    std::optional<int> Closet;
    /// By slot: level, armor and weapon.
    std::map<int, std::string> Barrack;
    /// Levels and equipment, sorted.
    std::vector<std::string> Battle;
    float Ms = 0;
    /// Without the resources that count 0.
    std::map<std::string, int> Res;
    int Wave = 0;

    bool operator==(const Holdings&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
        return out << fmt::format("dorm {} mines {} closet {} barrack {} battle {} ms {} res {} wave {}", holdings.Dorm,
                                  holdings.Mines, holdings.Closet ? std::to_string(*holdings.Closet) : "empty",
                                  holdings.Barrack, holdings.Battle, holdings.Ms, holdings.Res, holdings.Wave);
    }
};

std::string Outfit(int lvl, std::string_view armorId, std::string_view weaponId) {
    return fmt::format("{} {} {}", lvl, armorId, weaponId);
}

std::map<std::string, int> CountedRes(const ModelPlayer& player) {
    std::map<std::string, int> res;
    for (const auto& [id, count] : player.ResIdToCount)
        if (count != 0)
            res.emplace(id, count);
    return res;
}

/// As a save file holds them.
Holdings HoldingsIn(const ModelGame& model) {
    Holdings holdings;
    if (model.Dorm->EcsDto)
        holdings.Dorm = model.Dorm->EcsDto->DollsLvls;
    if (model.Mines->EcsDto)
        for (int mineIdx = 0; mineIdx < Count(model.Mines->EcsDto->All); ++mineIdx) {
            const MinesEcsDto::MineDesc& mine = At(model.Mines->EcsDto->All, mineIdx);
            for (int slotIdx = 0; slotIdx < Count(mine.SlotIdxToDollLvl); ++slotIdx)
                if (const std::optional<int> lvl = At(mine.SlotIdxToDollLvl, slotIdx))
                    holdings.Mines[{mineIdx, slotIdx}] = *lvl;
        }
    if (model.Closet->EcsDto)
        holdings.Closet = model.Closet->EcsDto->DollLvl;
    if (model.Barrack->EcsDto)
        for (int slotIdx = 0; slotIdx < Count(model.Barrack->EcsDto->SlotIdxToDoll); ++slotIdx)
            if (const auto& doll = At(model.Barrack->EcsDto->SlotIdxToDoll, slotIdx))
                holdings.Barrack[slotIdx] = Outfit(doll->Lvl, doll->ArmorId, doll->WeaponId);
    if (model.Battle->EcsDto)
        for (const BattleEcsDto::DollDesc& doll : model.Battle->EcsDto->Dolls)
            holdings.Battle.push_back(Outfit(doll.Lvl, doll.ArmorId, doll.WeaponId));
    holdings.Ms = model.Player->Ms;
    holdings.Res = CountedRes(*model.Player);
    holdings.Wave = model.Battle->WaveIdx;
    std::ranges::sort(holdings.Dorm);
    std::ranges::sort(holdings.Battle);
    return holdings;
}

/// As the running game has them, read off its entities rather than its snapshots. A doll in the hand counts in the
/// place that it was taken from.
Holdings HoldingsIn(const GameDriver& game) {
    Holdings holdings;
    for (const QuorEnt ent : game.Ents<DollComp>()) {
        const DollComp& doll = game.Get<DollComp>(ent);
        const QuorEnt place = doll.AttachTargetEnt;
        if (game.Has<BattleDollComp>(ent)) {
            const BattleDollComp& unit = game.Get<BattleDollComp>(ent);
            holdings.Battle.push_back(Outfit(doll.Lvl, unit.Armor->Id, unit.Weapon->Id));
        } else if (game.Has<DormComp>(place)) {
            holdings.Dorm.push_back(doll.Lvl);
        } else if (game.Has<MineComp>(place)) {
            holdings.Mines[{game.Get<MineComp>(place).Idx, doll.AttachTargetSlotIdx}] = doll.Lvl;
        } else if (game.Has<ClosetComp>(place)) {
            holdings.Closet = doll.Lvl;
        } else if (game.Has<BarrackSlotComp>(place)) {
            const BarrackDollComp& soldier = game.Get<BarrackDollComp>(ent);
            holdings.Barrack[game.Get<BarrackSlotComp>(place).Idx] =
                Outfit(doll.Lvl, soldier.Armor->Id, soldier.Weapon->Id);
        }
    }
    holdings.Ms = game.Model().Player->Ms;
    holdings.Res = CountedRes(*game.Model().Player);
    holdings.Wave = game.Service<BattleService>().WaveIdx();
    std::ranges::sort(holdings.Dorm);
    std::ranges::sort(holdings.Battle);
    return holdings;
}

/// Every enemy of the wave has left the camp and fallen, and dolls are still in battle: the wave is won, and the game
/// passes it in the next frame that it runs.
bool IsWaveWon(const ModelBattle& battle) {
    return battle.EcsDto && !battle.EcsDto->Dolls.empty() && battle.EcsDto->Enemies.empty() &&
           std::ranges::find(battle.WaveEnemiesSpawnedFlags, false) == battle.WaveEnemiesSpawnedFlags.end();
}

/// Whether the game's rules have run once since the launch, so that its entities stand.
bool IsRunning(const GameDriver& game) {
    try {
        return !game.Ents<DormComp>().empty();
    } catch (const Exception&) {
        // Asking for the rules before the start-up has built them is a NullError.
        return false;
    }
}

int FromEnvironment(const char* name, int byDefault) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : byDefault;
}

/// Presses, moves and lets go, pauses and relaunches at any frame, aiming mostly at what can be pressed or dragged.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint64_t seed)
        : _game(game), _random(seed), _bugScreen(game.Object("bug_screen")) {}

    /// Plays for this much game time, or until the game or a check fails.
    void Play(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end && !IsBroken()) {
            if (Chance(1. / 1500))
                PauseAndResume();
            else if (Chance(1. / 3000))
                Relaunch();
            else if (Chance(1. / 9000))
                Kill();
            if (_steps.empty())
                Plan();
            const std::function<void()> step = std::move(_steps.front());
            _steps.pop_front();
            step();
        }
    }

    /// Lifts every finger, so that someone else can take over.
    void LetGo() {
        for (const int finger : std::exchange(_fingers, {}))
            _game.Release(finger);
        _steps.clear();
    }

    /// The latest actions, oldest first.
    std::string Journal() const { return fmt::format("{}", fmt::join(_journal, "\n")); }

    /// The bug screen is up, or a check has failed.
    bool IsBroken() const { return _bugScreen->IsActive() || testing::Test::HasFailure(); }

private:
    static constexpr std::size_t JournalLength = 40;

    /// Chooses the next gesture, or a wait, and lays out its frames.
    void Plan() {
        const double choice = Uniform(0, 1);
        if (choice < 0.35)
            PlanTap(PickTarget());
        else if (choice < 0.6)
            PlanDrag(PickDragStart(), PickTarget());
        else if (choice < 0.7)
            PlanSwipe();
        else if (choice < 0.73)
            Do("wheel", [this, notches = Uniform(-3, 3)] { _game.Wheel(static_cast<float>(notches)); });
        else if (choice < 0.76)
            Do("key", [this, key = static_cast<EKey>(Below(EnumCount<EKey>()))] { _game.Key(key); });
        else if (choice < 0.82)
            Do("follow the tutorial", [this] { FollowTutorial(); });
        else
            PlanWait(choice < 0.97 ? Uniform(0, 1) : Uniform(2, 20));
    }

    void PlanTap(Vector2 pos) {
        const int holdFrames = Chance(0.1) ? Below(120) : Below(6);
        Note(fmt::format("tap ({:.0f}, {:.0f}) for {} frames", pos.x, pos.y, holdFrames));
        Press(pos);
        for (int i = 0; i < holdFrames; ++i)
            Step();
        Lift();
    }

    void PlanDrag(Vector2 from, Vector2 to) {
        const int frames = 1 + Below(Chance(0.2) ? 90 : 25);
        Note(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {} frames", from.x, from.y, to.x, to.y, frames));
        Press(from);
        const bool isSecondFingerTapping = Chance(0.05);
        for (int i = 1; i <= frames; ++i) {
            Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            if (isSecondFingerTapping && i == frames / 2) {
                const Vector2 tap = PickTarget();
                _steps.push_back([this, tap] { PressAs(1, tap); });
                _steps.push_back([this] { LiftAs(1); });
            }
        }
        // Held still at the end: long enough, two equal dolls merge by touch.
        for (int i = Chance(0.2) ? Below(300) : 0; i > 0; --i)
            Step();
        Lift();
    }

    /// A quick stroke up or down the ground, which scrolls the world and lets it glide.
    void PlanSwipe() {
        const Rect screen = Screen();
        const Vector2 from = screen.Min() + screen.Size() * Vector2(Uniform(0, 1), Uniform(0.2, 0.8));
        const Vector2 to = from + Vector2(Uniform(-50, 50), screen.Height * Uniform(-0.7, 0.7));
        PlanDrag(from, to);
    }

    void PlanWait(double seconds) {
        const int frames = 1 + static_cast<int>(seconds / GameDriver::FrameSeconds);
        Note(fmt::format("wait {} frames", frames));
        for (int i = 0; i < frames; ++i)
            Step();
    }

    /// What a newcomer does when the tutorial shows the way: a wait, and then a tap or drag.
    void FollowTutorial() {
        if (!IsRunning(_game) || !_fingers.empty())
            return _game.Step();
        try {
            TutorialFollower(_game).DoNext();
        } catch (const Exception&) {
            // It points at what the camera doesn't show now.
        }
    }

    /// Sends the game into the background, and brings it back some time later.
    void PauseAndResume() {
        const std::optional<Holdings> before = TryHoldings();
        _game->SetPaused(true);
        Note(fmt::format("pause for {:.0f} s and resume", StayAway()));
        _game->SetPaused(false);
        if (!before)
            return;
        ExpectSaved(*before, SavedGame());
        EXPECT_EQ(HoldingsIn(_game), *before) << "after a pause";
    }

    /// Closes the game as a player would, and opens it again.
    void Relaunch() {
        const std::optional<Holdings> before = TryHoldings();
        _game->SetPaused(true);
        const std::optional<ModelGame> saved = SavedGame();
        if (before)
            ExpectSaved(*before, saved);
        Note(fmt::format("close, and launch {:.0f} s later", StayAway()));
        Restart();
        if (before && saved && WaitUntilRunning())
            ExpectRelaunchedWith(*before, *saved->Battle, "after a relaunch");
    }

    /// Ends the game without a pause, which loses what happened since the last: the next launch goes on from the file.
    void Kill() {
        Note(fmt::format("kill, and launch {:.0f} s later", StayAway()));
        Restart();
        const std::optional<ModelGame> saved = SavedGame();
        if (saved && WaitUntilRunning())
            ExpectRelaunchedWith(HoldingsIn(*saved), *saved->Battle, "after a kill");
    }

    /// The time that passes while the game is not running: mostly moments, now and then hours. It doesn't count as
    /// play.
    double StayAway() {
        const double seconds = Chance(0.2) ? Uniform(60, 3 * 3600) : Uniform(0, 5);
        _game.Clock.Advance(seconds);
        _awaySeconds += seconds;
        return seconds;
    }

    void Restart() {
        _fingers.clear();
        _steps.clear();
        _game.Restart();
        _game.Boot();
        _bugScreen = _game.Object("bug_screen");
    }

    /// False when the game doesn't get there, which a failure tells.
    bool WaitUntilRunning() {
        const bool isRunning = _game.WaitUntil([&] { return IsRunning(_game) || IsBroken(); }) && !IsBroken();
        EXPECT_TRUE(isRunning) << "the game did not start again";
        return isRunning;
    }

    /// A launch goes on from the save. A wave that the save holds won, its last enemy fallen in the frame of the
    /// save, is passed in the first frame, and pays its reward then. A tutorial step begins again at a launch, and
    /// may top up what it needs: the money for two more dolls, or a resource to what the picked outfit costs. Nothing
    /// else changes.
    void ExpectRelaunchedWith(const Holdings& before, const ModelBattle& saved, std::string_view when) const {
        constexpr int topUpDollsCount = 2;
        Holdings now = HoldingsIn(_game);
        if (IsWaveWon(saved) && now.Wave == before.Wave + 1 &&
            now.Ms == before.Ms + At(_game.Service<LocService>().Loc().Waves, before.Wave).RewardMs) {
            now.Wave = before.Wave;
            now.Ms = before.Ms;
        }
        if (!Sight(_game).IsTutorialDone()) {
            const float dollsCost = Sight(_game).CostOfDolls(topUpDollsCount);
            if (now.Ms > before.Ms && std::abs(now.Ms - dollsCost) <= dollsCost * 1e-5f)
                now.Ms = before.Ms;
            for (const Asset<ConfigResType>& type : _game.Service<ResService>().ResTypesOnLoc()) {
                const int was = before.Res.contains(type->Id) ? before.Res.at(type->Id) : 0;
                const auto count = now.Res.find(type->Id);
                if (count != now.Res.end() && count->second > was &&
                    count->second == _game.Service<ClosetService>().GetCostRes(type))
                    count->second = was;
            }
            std::erase_if(now.Res, [](const auto& res) { return res.second == 0; });
        }
        EXPECT_EQ(now, before) << when;
    }

    std::optional<Holdings> TryHoldings() const {
        if (!IsRunning(_game))
            return std::nullopt;
        return HoldingsIn(_game);
    }

    std::optional<ModelGame> SavedGame() const {
        const std::string bytes = _game.Dir.Read("data/saves/save.zrn");
        if (bytes.empty())
            return std::nullopt;
        const auto save = Deserialize<std::unique_ptr<ModelsCtx>>(bytes);
        if (!save || !save->Game)
            return std::nullopt;
        save->Game->FixNulls();
        return std::move(save->Game);
    }

    static void ExpectSaved(const Holdings& holdings, const std::optional<ModelGame>& saved) {
        EXPECT_TRUE(saved) << "a running game wrote no save at a pause";
        if (saved) {
            EXPECT_EQ(HoldingsIn(*saved), holdings) << "in the save file";
        }
    }

    // Each of these lays out one frame.
    void Press(Vector2 pos) {
        _steps.push_back([this, pos] { PressAs(0, pos); });
    }
    void Move(Vector2 pos) {
        _steps.push_back([this, pos] { _fingers.contains(0) ? _game.Move(pos) : _game.Step(); });
    }
    void Lift() {
        _steps.push_back([this] { LiftAs(0); });
    }
    void Step() {
        _steps.push_back([this] { _game.Step(); });
    }
    void Do(std::string_view name, std::function<void()> step) {
        Note(name);
        _steps.push_back(std::move(step));
    }

    void PressAs(int finger, Vector2 pos) {
        _fingers.insert(finger);
        _game.Press(pos, finger);
    }

    /// A finger that a relaunch has lifted is lifted already.
    void LiftAs(int finger) {
        if (_fingers.erase(finger) > 0)
            _game.Release(finger);
        else
            _game.Step();
    }

    /// A screen position where something is, now and then one anywhere.
    Vector2 PickTarget() {
        std::vector<Vector2> targets = Chance(0.15) ? std::vector<Vector2>{} : Targets();
        std::erase_if(targets, [&](Vector2 pos) { return !Screen().Contains(pos); });
        if (targets.empty())
            return AnyPos();
        return Jitter(targets[Below(targets.size())]);
    }

    /// Mostly a doll.
    Vector2 PickDragStart() {
        std::vector<Vector2> dolls;
        for (const Ref<WorldDollBase>& doll : _game->Scene().FindAll<WorldDollBase>())
            if (doll->GetObject().IsActiveInScene())
                dolls.push_back(_game.ToScreen(doll->Position() + Vector2(0, Uniform(0, 0.8))));
        std::erase_if(dolls, [&](Vector2 pos) { return !Screen().Contains(pos); });
        if (dolls.empty() || Chance(0.2))
            return PickTarget();
        return dolls[Below(dolls.size())];
    }

    std::vector<Vector2> Targets() const {
        std::vector<Vector2> targets;
        for (const Ref<CanvasButton>& button : _game->Scene().FindAll<CanvasButton>())
            if (button->GetObject().IsActiveInScene())
                targets.push_back(_game.ScreenPos(button->GetObject()));
        if (!IsRunning(_game))
            return targets;

        std::vector<Vector2> places;
        for (const Ref<WorldDollBase>& doll : _game->Scene().FindAll<WorldDollBase>())
            if (doll->GetObject().IsActiveInScene())
                places.push_back(doll->Position());
        const WorldLoc& loc = _game.Loc();
        for (const Ref<WorldLocMine>& mine : loc.Mines().All())
            for (int slotIdx = 0; slotIdx < mine->SlotsStatesCount(); ++slotIdx)
                places.push_back(mine->GetSlotPos(slotIdx));
        places.push_back(loc.Closet().DollEnterPos());
        places.push_back(Lerp(loc.Dorm().GetDollLeftSpawnPos(), loc.Dorm().GetDollRightSpawnPos(), 0.5f));
        for (const Ref<WorldLocBarrackSlot>& slot : _game->Scene().FindAll<WorldLocBarrackSlot>())
            places.push_back(slot->DollPos());
        places.push_back(loc.Battle().EnemyUnitsArrivePos());
        for (const Vector2& place : places)
            targets.push_back(_game.ToScreen(place));
        return targets;
    }

    Rect Screen() const { return _game.Ctx().DisplayHandler().MainCamera().PixelRect(); }

    Vector2 AnyPos() {
        const Rect screen = Screen();
        return screen.Min() + screen.Size() * Vector2(Uniform(0, 1), Uniform(0, 1));
    }

    Vector2 Jitter(Vector2 pos) { return pos + Vector2(Uniform(-12, 12), Uniform(-12, 12)); }

    void Note(std::string_view action) {
        _journal.push_back(fmt::format("{:.2f} s: {}", Now(), action));
        if (_journal.size() > JournalLength)
            _journal.pop_front();
    }

    bool Chance(double p) { return Uniform(0, 1) < p; }
    double Uniform(double min, double max) { return std::uniform_real_distribution(min, max)(_random); }
    int Below(std::size_t count) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, count - 1)(_random));
    }
    /// Played since the first launch. The game's own time begins again at every launch.
    double Now() const { return _game.Clock.Seconds() - _awaySeconds; }

    GameDriver& _game;
    std::mt19937_64 _random;
    std::deque<std::function<void()>> _steps;
    std::set<int> _fingers;
    std::deque<std::string> _journal;
    Ref<SceneObject> _bugScreen;
    double _awaySeconds = 0;
};

/// A new game from its first launch, consent still to give and the tutorial ahead; with the cheats on every third seed.
GameOptions NewGame(std::uint64_t seed) {
    return {.IsTutorialOn = true,
            .IsQA = seed % 3 == 0,
            .IsShippedContent = true,
            .IsConsentGiven = false,
            .IsLaunched = false,
            .Seed = seed};
}

/// Gives consent if it is still asked for, closes the console, and waits for the game to run.
void BringToPlay(GameDriver& game) {
    const SceneObject& consent = game.Object("consent_splash/confirm");
    if (game.WaitUntil([&] { return consent.IsActiveInScene() || IsRunning(game); }) && !IsRunning(game))
        game.TapOn(consent);
    ASSERT_TRUE(game.WaitUntil([&] { return IsRunning(game) && !game.Object("loading_splash").IsActive(); }));
    if (game.Object("console/window").IsActiveInScene())
        game.TapOn("console/open");
}

void PlaySeed(std::uint64_t seed, double minutes) {
    GameDriver game(NewGame(seed));
    game.Boot();
    RandomPlayer random(game, seed);
    random.Play(minutes * 60);
    const auto tell = [&] {
        return fmt::format(
            "seed {}; repeat with RANDOM_PLAYER_FIRST={} RANDOM_PLAYER_SEEDS=1 RANDOM_PLAYER_MINUTES={}\n"
            "the last actions:\n{}\n{}",
            seed, seed, minutes, random.Journal(), game.Exceptions());
    };
    ASSERT_FALSE(random.IsBroken()) << tell();
    ASSERT_EQ(game.Exceptions(), "") << tell();

    random.LetGo();
    BringToPlay(game);
    // It is given as long as the playthrough gives a new game: twice what each stretch is meant to take.
    ScriptedPlayer player(game, seed);
    EXPECT_TRUE(player.FinishTutorial(2 * 60 * PaceTarget::OfTutorial().MaxMinutes))
        << "the scripted player did not finish the tutorial; " << tell();
    const int locNumber = Sight(game).LocNumber();
    EXPECT_TRUE(player.FinishLocation(2 * 60 * PaceTarget::OfLocation(locNumber).MaxMinutes))
        << "the scripted player did not finish location " << locNumber << "; " << tell();
    EXPECT_EQ(game.Exceptions(), "") << tell();
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NeverBreaksTheGameNorLosesWhatThePlayerOwns) {
    PlaySeed(static_cast<std::uint64_t>(GetParam()), FromEnvironment("RANDOM_PLAYER_MINUTES", 3));
}

// Each test is named by its seed.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay,
                         testing::Range(FromEnvironment("RANDOM_PLAYER_FIRST", 1),
                                        FromEnvironment("RANDOM_PLAYER_FIRST", 1) +
                                            FromEnvironment("RANDOM_PLAYER_SEEDS", 3)),
                         [](const testing::TestParamInfo<int>& seed) { return std::to_string(seed.param); });

} // namespace
} // namespace Game
