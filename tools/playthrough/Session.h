#pragma once

#include "playthrough/Pace.h"
#include "playthrough/ScriptedPlayer.h"

#include <set>

namespace Game::Playthrough {

/// A new game on the shipped content, played from its first launch while the pace is taken down.
/// Each operation throws when the game does.
class Session {
public:
    /// Launches the game and gives consent. With a `shotsDir`, the key moments are saved there as pictures.
    Session(std::uint64_t seed, EStyle style, std::string shotsDir);

    Pace PlayTutorial(double maxSeconds);
    /// Plays until the next location has begun, or the time is up.
    Pace PlayLocation(double maxSeconds);

    int LocNumber() const { return _sight.LocNumber(); }
    int LocsCount() const;

private:
    void GiveConsent();
    /// Plays while `observe` is told the seconds that each turn took.
    void Play(const std::function<bool()>& isDone, double maxSeconds, const std::function<void(double)>& observe);
    void ShootKeyMoments();
    /// Saves a picture, unless this location has one of that moment.
    void Shoot(std::string_view moment);
    std::string LocName() const;

    GameDriver _game;
    Sight _sight;
    std::optional<ScriptedPlayer> _player;
    std::string _shotsDir;
    std::set<std::string> _shots;
};

} // namespace Game::Playthrough
