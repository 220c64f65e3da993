#pragma once

#include "Game/Scripts/Features/Tutorial/TutorialEntries.h"
#include "support/game/GameDriver.h"

namespace Game {

/// A newcomer who knows nothing but what the tutorial shows: taps where the finger points, and drags as the hand does.
/// It keeps no state, so it can take over at any moment at which no pointer is down, also after a relaunch.
class TutorialFollower {
public:
    explicit TutorialFollower(GameDriver& game) : _game(game) {}

    /// The first step that isn't done; none once all are.
    std::optional<ETutorialId> Current() const;
    /// Whether a step has the overlay up. While none has, the player is free.
    bool IsShown() const;

    /// Makes the one tap or drag that is asked for, and tells whether there was one; if not, a frame passes. It does
    /// nothing to earn the money that some steps wait for. Throws when the place to press is out of view.
    bool DoNext();
    /// Follows until `id` is the current step and is shown, or is done. False when that takes more than `seconds`.
    bool FollowUntilShown(ETutorialId id, double seconds = 600);
    bool FollowToEnd(double seconds = 600);

private:
    bool FollowUntil(const std::function<bool()>& condition, double seconds);
    bool TapAtFinger();
    bool DragAsHand();
    Vector2 InView(Vector2 worldPos) const;

    GameDriver& _game;
};

} // namespace Game
