/*
 * Plays a game from its first launch and measures how it goes. The constructor boots the game,
 * gets past the consent splash and then creates the player, so the play methods can count on all
 * three. Play runs the player and calls an observer between turns; PlayTutorial and PlayLocation
 * pass observers that add the elapsed seconds and the readings of Sight to a Pace. Running out of
 * time is no error and returns the Pace gathered so far, while an exception in the game is thrown
 * on to the caller.
 */
#include "playthrough/Session.h"

#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/UI/Splashes/UiLoadingSplash.h"
#include "support/game/TutorialFollower.h"

#include <filesystem>

namespace Game::Playthrough {
namespace {

GameOptions FirstLaunch(std::uint64_t seed) {
    GameOptions options;
    options.IsTutorialOn = true;
    options.IsShippedContent = true;
    options.IsConsentGiven = false;
    // GiveConsent boots the game itself, since it has to meet the consent splash on the way.
    options.IsLaunched = false;
    options.Seed = seed;
    return options;
}

} // namespace

Session::Session(std::uint64_t seed, EStyle style, std::string shotsDir)
    : _game(FirstLaunch(seed)), _sight(_game), _shotsDir(std::move(shotsDir)) {
    if (!_shotsDir.empty())
        std::filesystem::create_directories(_shotsDir);
    GiveConsent();
    // The player is made last, as its first turn needs a game that has started.
    _player.emplace(_game, seed, style);
}

Pace Session::PlayTutorial(double maxSeconds) {
    Pace pace;
    pace.Name = "tutorial";
    double waitSeconds = 0;
    bool wasPrompted = false;
    Play([&] { return _sight.IsTutorialDone(); }, maxSeconds,
         [&](double seconds) {
             pace.Seconds += seconds;
             // A turn counts as waiting by what was shown when it began, so wasPrompted is updated
             // after this line. Turns of 2 and 3 seconds without a prompt add up to 5, and the
             // turn after a prompt resets the sum to 0.
             waitSeconds = wasPrompted ? 0 : waitSeconds + seconds;
             wasPrompted = TutorialFollower(_game).IsShown();
             pace.LongestIdleSeconds = std::max(pace.LongestIdleSeconds, waitSeconds);
         });
    return pace;
}

Pace Session::PlayLocation(double maxSeconds) {
    Pace pace;
    pace.Name = LocName();
    pace.WavesCount = _sight.Loc().LastWaveIdx();
    // Taken before playing, because LocNumber moves on as soon as the next location begins.
    const int locNumber = LocNumber();
    int army = 0;
    Play([&] { return LocNumber() > locNumber; }, maxSeconds,
         [&](double seconds) {
             pace.Seconds += seconds;
             // The turn that changes the location still counts towards the total time, but Sight
             // already reads the new location, whose values must not get into this one's waves.
             if (LocNumber() > locNumber)
                 return;
             pace.LongestIdleSeconds = std::max(pace.LongestIdleSeconds, _player->IdleSeconds());
             pace.HighestMs = std::max(pace.HighestMs, _sight.Ms());

             // Needs a wave index of at least 1, as back() must have an element. Waves passed
             // between two turns get default entries.
             pace.Waves.resize(static_cast<std::size_t>(_sight.WaveIdx()));
             WavePace& wave = pace.Waves.back();
             const int armyBefore = std::exchange(army, Count(_game.Ents<BattleDollComp>()));
             wave.Seconds += seconds;
             // Adds 1 just on the turn when the army drops to nothing: counts of 3, 0, 0 make one
             // defeat, not two.
             wave.DefeatsCount += armyBefore > 0 && army == 0;
             wave.LargestArmy = std::max(wave.LargestArmy, army);
             for (const Sight::Doll& doll : _sight.Dolls<DollComp>())
                 wave.HighestLvl = std::max(wave.HighestLvl, doll.Lvl);
             wave.MsPerSecond = _sight.MsPerSecond();
             wave.CampHealthShare = _sight.CampHealthShare();
             ShootKeyMoments();
         });
    return pace;
}

int Session::LocsCount() const {
    return _game.Ctx().Configs().Locs->LastIdx();
}

void Session::GiveConsent() {
    _game.Boot();
    const SceneObject& button = _game.Object("consent_splash/confirm");
    const SceneObject& splash = _game->Scene().Find<UiLoadingSplash>()->GetObject();
    if (!_game.WaitUntil([&] { return button.IsActiveInScene(); }))
        throw Exception("the game did not ask for consent: {}", _game.Exceptions());
    _game.Wait(2);
    _game.TapOn(button);
    if (!_game.WaitUntil([&] { return !splash.IsActive(); }))
        throw Exception("the game did not start: {}", _game.Exceptions());
}

void Session::Play(const std::function<bool()>& isDone, double maxSeconds, const std::function<void(double)>& observe) {
    double time = _game->Time().Now();
    _player->PlayUntil(
        [&] {
            // Moves the clock on and keeps its old value, so each observation gets the time since
            // the one before. Observing before isDone makes sure that the final turn is measured
            // too.
            const double turnStartTime = std::exchange(time, _game->Time().Now());
            observe(time - turnStartTime);
            return isDone();
        },
        maxSeconds);
    // PlayUntil returns false both for a timeout and for an exception, so the exceptions are
    // looked up here to tell them apart.
    if (const std::string exceptions = _game.Exceptions(); !exceptions.empty())
        throw Exception("the game threw: {}", exceptions);
}

void Session::ShootKeyMoments() {
    if (_shotsDir.empty())
        return;
    // The camp stands under the top panel; the barrack is the lowest thing of the upper view.
    const bool isBattleSeen = _game.IsInView(_game.ScreenPos(_game.Object("barrack/send_all")));
    // True from two thirds of the waves on, in whole numbers: with 10 waves, wave 6 gives 18
    // against 20 and wave 7 gives 21.
    const bool isLate = _sight.WaveIdx() * 3 >= _sight.Loc().LastWaveIdx() * 2;
    if (_sight.IsVictoryShown())
        Shoot("victory");
    else if (isBattleSeen && _sight.IsBossFighting())
        Shoot(fmt::format("boss_of_wave_{}", _sight.WaveIdx()));
    else if (isBattleSeen && isLate && _sight.SlainEnemiesCount() > 0 && !_game.Ents<BattleDollComp>().empty())
        Shoot("upper_view");
    else if (!isBattleSeen && isLate && Count(_game.Ents<DormDollComp>()) == _sight.Loc().Dorm->DollsCountMax)
        Shoot("lower_view");
}

void Session::Shoot(std::string_view moment) {
    const std::string path = fmt::format("{}/{}_{}_{}.png", _shotsDir, LocNumber(), LocName(), moment);
    // The path is also the key that prevents a second picture. It holds the location number, so a
    // repeated location gets its own pictures.
    if (_shots.insert(path).second)
        _game.Screenshot(path);
}

std::string Session::LocName() const {
    return _game.Loc().GetObject().Name();
}

} // namespace Game::Playthrough
