#pragma once

#include "engine/Random.h"
#include "support/game/GameDriver.h"

namespace Game::Playthrough {

/// The two ends of a location: dorm, mines and closet below; barrack and battle above.
enum class EView { Lower, Upper };

/// One finger that moves at a human rate. Every operation steps the game for as long as it takes.
class Hand {
public:
    Hand(GameDriver& game, std::uint64_t seed) : _game(game), _random(seed), _lastDeedTime(Now()) {}

    /// Taps an object where it is seen now.
    void Tap(const SceneObject& object);
    /// Drags a doll to a place in the lower view. It does nothing when the doll is gone before the finger is there.
    void Carry(QuorEnt dollEnt, Vector2 worldPos);
    /// Takes in what the tutorial shows, as slowly as someone who sees it for the first time, and does that.
    void FollowPrompt();
    /// Swipes until the camera rests at that end.
    void ScrollTo(EView view);
    /// Lifts any finger that someone else has left on the screen, and wakes a paused game.
    void LetGo();
    /// Does nothing for some time in this range.
    void Rest(float minSeconds, float maxSeconds) { _game.Wait(_random.Range(minSeconds, maxSeconds)); }

    /// Since the last tap or drag. Scrolling doesn't count: it changes nothing.
    double IdleSeconds() const { return Now() - _lastDeedTime; }

private:
    double Now() const { return _game->Time().Now(); }
    int Frames(float minSeconds, float maxSeconds);
    bool IsAt(EView view) const;
    /// A screen position at about this height where a press meets neither a button nor a doll.
    Vector2 FindBareGround(float heightShare) const;

    GameDriver& _game;
    Random _random;
    double _lastDeedTime;
};

} // namespace Game::Playthrough
