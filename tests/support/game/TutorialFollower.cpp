/*
 * Plays through the tutorial by reading its pointing finger and its moving hand from the scene and
 * turning them into taps and drags. The Follow methods repeat DoNext until their condition holds,
 * time runs out or the game has thrown. Progress is read from the game each time.
 */
#include "support/game/TutorialFollower.h"

#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/UI/Tutorial/UiTutorialElement.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialDragAnim.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialOverlay.h"

namespace Game {

namespace {

/// How long it takes to notice a finger, by which time the button under it has popped in.
constexpr double ReactionSeconds = 0.4;

} // namespace

// Takes the steps in the order of their enum values, which must run from 0 without gaps.
std::optional<ETutorialId> TutorialFollower::Current() const {
    for (int idx = 0; idx < static_cast<int>(EnumCount<ETutorialId>()); ++idx)
        if (const auto id = static_cast<ETutorialId>(idx); !_game.Service<TutorialService>().IsCompleted(id))
            return id;
    return std::nullopt;
}

bool TutorialFollower::IsShown() const {
    return _game.Ctx().World().Tutorial().GetObject().IsActive();
}

bool TutorialFollower::DoNext() {
    if (IsShown() && (DragAsHand() || TapAtFinger()))
        return true;
    // Passes a frame when there is nothing to do; otherwise the clock would stand still and
    // FollowUntil would never reach its deadline.
    _game.Step();
    return false;
}

bool TutorialFollower::FollowUntilShown(ETutorialId id, double seconds) {
    // A later current step means that `id` is done. The end is tested on its own, because an empty
    // optional compares as less than any step.
    return FollowUntil([&] { return !Current() || Current() > id || (Current() == id && IsShown()); }, seconds);
}

bool TutorialFollower::FollowToEnd(double seconds) {
    return FollowUntil([&] { return !Current(); }, seconds);
}

bool TutorialFollower::FollowUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = _game->Time().Now() + seconds;
    // An exception stops the game, and may stop its clock.
    while (!condition() && _game->Time().Now() < deadline && _game.Exceptions().empty())
        DoNext();
    // Asked again, so that a condition met by the very last move still counts.
    return condition();
}

bool TutorialFollower::TapAtFinger() {
    for (const Ref<UiTutorialElement>& element : _game.Loc().GetObject().FindAllInChildren<UiTutorialElement>()) {
        const Ref<SceneObject> finger = element->GetObject().Find("finger");
        if (!finger->IsActiveInScene())
            continue;
        _game.Wait(ReactionSeconds);
        // The finger may have been destroyed or hidden during the wait, and then there is nothing
        // to tap.
        if (!finger || !finger->IsActiveInScene())
            return false;
        _game.Tap(InView(finger->Position()));
        return true;
    }
    return false;
}

bool TutorialFollower::DragAsHand() {
    const WorldTutorialDragAnim& hand =
        *_game.Ctx().World().Tutorial().GetObject().FindInChildren<WorldTutorialDragAnim>();
    // A gesture under way is watched to its end, and the next one from its start.
    if (!hand.IsPlaying() || !_game.WaitUntil([&] { return !hand.IsPlaying(); }) ||
        !_game.WaitUntil([&] { return hand.IsPlaying(); }, 1))
        return false;

    const Vector2 from = hand.GetObject().Position();
    Vector2 to = from;
    // Follows the hand to its farthest point from the start. With distances of 0, 1, 2 and then
    // 0.5, the drop means that the gesture has started over, and `to` stays at 2.
    _game.WaitUntil([&] {
        const Vector2 pos = hand.GetObject().Position();
        if (Distance(from, pos) < Distance(from, to))
            return true;
        to = pos;
        return !hand.IsPlaying();
    });
    _game.Drag(InView(from), InView(to));
    return true;
}

// Throws instead of pressing where a player couldn't see or reach the target.
Vector2 TutorialFollower::InView(Vector2 worldPos) const {
    const Vector2 screenPos = _game.ToScreen(worldPos);
    if (!_game.IsInView(screenPos))
        throw Exception("the tutorial points out of view, at ({}, {})", screenPos.x, screenPos.y);
    return screenPos;
}

} // namespace Game
