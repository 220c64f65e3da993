/*
 * Packs a stream of input events into frames, so that the game sees each step of a touch even when
 * several arrive at once. Events are applied in order until one does not fit; it and those behind
 * it wait in the backlog. An ended touch stays listed for one frame and is dropped at the start of
 * the next. Pause events go to the engine, which in turn marks the touches here for cancelling.
 */
#include "engine/Input/Input.h"

#include "engine/Engine.h"
#include "engine/Input/InputSource.h"

#include <algorithm>
#include <utility>

namespace Loom {

using Core::Vector2;
using EKind = InputEvent::EKind;

Input::Input(Engine& engine, IInputSource* source) : _engine(engine), _source(source) {}

// Defined where InputEvent is complete, which destroying the backlog requires.
Input::~Input() = default;

bool Input::IsPointerDown() const {
    const Touch* touch = FindTouch(0);
    return touch && touch->Phase == ETouchPhase::Pressed;
}

bool Input::IsPointerHeld() const {
    const Touch* touch = FindTouch(0);
    return touch && !touch->IsEnded();
}

bool Input::IsPointerUp() const {
    const Touch* touch = FindTouch(0);
    // A touch cancelled by a pause counts as up too.
    return touch && touch->IsEnded();
}

// The result points into the list, so it holds only until touches are next added or removed.
const Touch* Input::FindTouch(int fingerId) const {
    const auto found = std::ranges::find(_touches, fingerId, &Touch::FingerId);
    return found == _touches.end() ? nullptr : &*found;
}

void Input::BeginFrame() {
    _wheelDelta = 0;
    _keysDown.reset();
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsEnded(); });
    for (Touch& touch : _touches) {
        touch.Phase = ETouchPhase::Held;
        touch.Delta = {};
    }
    // Follows the removal of ended touches, so that cancelled ones stay listed for this frame.
    ApplyPendingCancel();

    while (const auto event = _source ? _source->Poll() : std::nullopt)
        _backlog.push_back(*event);
    // The search applies the events as it goes. Down, up and down again in one poll take three
    // frames: press, release, second press.
    const auto waiting = std::ranges::find_if_not(_backlog, [this](const InputEvent& event) { return Apply(event); });
    _backlog.erase(_backlog.begin(), waiting);
}

bool Input::Apply(const InputEvent& event) {
    switch (event.Kind) {
    case EKind::PointerDown: return Press(event);
    case EKind::PointerMove: return Move(event);
    case EKind::PointerUp: return Release(event);
    case EKind::Wheel: _wheelDelta += event.Notches; return true;
    case EKind::KeyDown:
        // A second stroke of the same key waits, or the two would merge into one.
        if (IsKeyDown(event.Key))
            return false;
        _keysDown.set(static_cast<std::size_t>(event.Key));
        return true;
    case EKind::Pause:
        // A paused engine skips the frame, so the game first gets to see the presses and releases already in it.
        if (std::ranges::any_of(_touches, [](const Touch& touch) { return touch.Phase != ETouchPhase::Held; }))
            return false;
        _engine.SetPaused(true);
        return true;
    case EKind::Resume: Resume(); return true;
    }
    return true;
}

bool Input::Press(const InputEvent& event) {
    // A press wakes a paused engine. If that cancels old touches, the press waits for the next
    // frame by the test below.
    Resume();
    // The finger id of a touch that ends in this frame is free from the next.
    if (std::ranges::any_of(_touches, &Touch::IsEnded))
        return false;
    if (FindPointer(event.Pointer))
        return Move(event);

    int fingerId = 0;
    while (FindTouch(fingerId))
        ++fingerId;
    // All lower ids are taken, so the id is also the index that keeps the list sorted: with 0 and
    // 2 down, the new finger becomes 1 at index 1.
    _touches.insert(_touches.begin() + fingerId, {fingerId, ETouchPhase::Pressed, event.Position, {}, event.Pointer});
    if (fingerId == 0)
        _pointerPosition = event.Position;
    return true;
}

bool Input::Move(const InputEvent& event) {
    if (_engine.IsPaused())
        return true;
    Touch* touch = FindPointer(event.Pointer);
    if (!touch) {
        // A mouse moving with no button down only updates the pointer's position.
        if (_touches.empty())
            _pointerPosition = event.Position;
        return true;
    }
    // Moves of a held touch add up within one frame; a move right after the press waits.
    if (touch->Phase != ETouchPhase::Held)
        return false;
    MoveTo(*touch, event.Position);
    return true;
}

bool Input::Release(const InputEvent& event) {
    Touch* touch = FindPointer(event.Pointer);
    // Dropped while paused, because the pending cancel will end the touch instead.
    if (!touch || touch->IsEnded() || _engine.IsPaused())
        return true;
    if (touch->Phase == ETouchPhase::Pressed || touch->Delta != Vector2())
        return false;
    MoveTo(*touch, event.Position);
    touch->Phase = ETouchPhase::Released;
    return true;
}

void Input::Resume() {
    _engine.SetPaused(false);
    // BeginFrame made its own attempt while the engine was still paused, so it is repeated here.
    ApplyPendingCancel();
}

void Input::ApplyPendingCancel() {
    // The order of the tests matters: while paused, the mark is left standing.
    if (_engine.IsPaused() || !std::exchange(_isCancelPending, false))
        return;
    for (Touch& touch : _touches)
        touch.Phase = ETouchPhase::Cancelled;
}

Touch* Input::FindPointer(std::int64_t pointer) {
    const auto found = std::ranges::find(_touches, pointer, &Touch::Pointer);
    return found == _touches.end() ? nullptr : &*found;
}

void Input::MoveTo(Touch& touch, Vector2 position) {
    // Going from x 10 to 14 and then 13 in one frame gives 4 - 1 = 3.
    touch.Delta += position - std::exchange(touch.Position, position);
    if (touch.FingerId == 0)
        _pointerPosition = position;
}

} // namespace Loom
