/*
 * Plays one finger on the driven game: it presses, drags and rests for random times drawn from a
 * seeded generator, and the game goes on meanwhile. Taps, drags and followed prompts store their
 * time in _lastDeedTime, from which IdleSeconds counts. Scrolling repeats swipes that start on
 * bare ground until the camera rests at the wanted end.
 */
#include "playthrough/Hand.h"

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "engine/Canvas/Pointers.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Camera.h"
#include "support/game/TutorialFollower.h"
#include "uikit/Display/DisplayHandler.h"

namespace Game::Playthrough {

void Hand::Tap(const SceneObject& object) {
    _game.Press(_game.ScreenPos(object));
    Rest(0.05f, 0.1f);
    _game.Release();
    _lastDeedTime = Now();
    Rest(0.3f, 0.7f);
}

void Hand::Carry(QuorEnt dollEnt, Vector2 worldPos) {
    ScrollTo(EView::Lower);
    Rest(0.2f, 0.5f);
    // The game has gone on during the scroll and the rest, so the doll is looked up only now.
    if (!_game.Has<DollComp>(dollEnt) || !_game.Get<DollComp>(dollEnt).View)
        return;
    _game.DragInWorld(_game.Get<DollComp>(dollEnt).View->Position(), worldPos, Frames(0.4f, 0.8f));
    _lastDeedTime = Now();
    Rest(0.2f, 0.4f);
}

void Hand::FollowPrompt() {
    TutorialFollower follower(_game);
    Rest(4, 6);
    _game.WaitUntil([&] { return !follower.IsShown() || follower.DoNext(); });
    _lastDeedTime = Now();
}

void Hand::ScrollTo(EView view) {
    constexpr int swipesMax = 5;
    constexpr float swipeShare = 0.6f;
    const bool isUp = view == EView::Upper;
    for (int swipe = 0; swipe < swipesMax && !IsAt(view); ++swipe) {
        const float way = _game.Ctx().DisplayHandler().MainCamera().PixelRect().Height * swipeShare;
        // A swipe to the upper end goes from 0.75 of the height to 0.15. The shifts that
        // FindBareGround tries still keep both points on the screen.
        const Vector2 from = FindBareGround(isUp ? 0.75f : 0.25f);
        _game.Drag(from, from + Vector2(0, isUp ? -way : way), Frames(0.2f, 0.3f));
        // The glide passes the border before the spring brings it back.
        Rest(0.5f, 0.6f);
        _game.WaitUntil([&] { return IsAt(view); }, 1);
    }
}

void Hand::LetGo() {
    _game->SetPaused(false);
    while (!_game->Input().Touches().empty()) {
        // The walk ends after one release, which may change the list that it goes through.
        for (const Touch& touch : _game->Input().Touches())
            if (!touch.IsEnded()) {
                _game.Release(static_cast<int>(touch.Pointer));
                break;
            }
        _game.Step();
    }
}

int Hand::Frames(float minSeconds, float maxSeconds) {
    return static_cast<int>(_random.Range(minSeconds, maxSeconds) / GameDriver::FrameSeconds);
}

bool Hand::IsAt(EView view) const {
    constexpr float tolerance = 0.05f;
    const Camera& camera = _game.Ctx().DisplayHandler().MainCamera();
    const Rect bounds = _game.Loc().CameraBounds();
    // How far the camera can move from the middle: bounds 20 high and an OrthoSize of 6 leave 4.
    // Bounds smaller than the view leave 0, and then both ends are the same place.
    const float travel = std::max(bounds.Height / 2 - camera.OrthoSize(), 0.f);
    const float restY = bounds.Center().y + (view == EView::Upper ? travel : -travel);
    return std::abs(camera.GetObject().Position().y - restY) < tolerance;
}

Vector2 Hand::FindBareGround(float heightShare) const {
    const Camera& camera = _game.Ctx().DisplayHandler().MainCamera();
    const Rect screen = camera.PixelRect();
    Vector2 pos{};
    // Tries four widths at the wanted height, the edges first, then the same at shifted heights.
    // When none of the 16 places is bare, the last one is returned.
    for (const float shift : {0.f, 0.07f, -0.07f, 0.14f})
        for (const float widthShare : {0.98f, 0.02f, 0.67f, 0.33f}) {
            pos = screen.Min() + screen.Size() * Vector2(widthShare, heightShare + shift);
            Ref<Collider> hit[1];
            if (!_game->Pointers().HitTest(pos) && _game->Physics().CollidersAt(camera.ScreenToWorld(pos), hit) == 0)
                return pos;
        }
    return pos;
}

} // namespace Game::Playthrough
