#pragma once

#include "core/Math.h"
#include "engine/Input/Key.h"

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace Loom {

class Engine;
class IInputSource;
struct InputEvent;

enum class ETouchPhase {
    Pressed,
    Held,
    Released,
    /// Taken away by a pause: it ends like a release, but clicks nothing.
    Cancelled,
};

/// A finger on the screen, or the mouse with its button down. Positions are screen pixels from the lower left.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int FingerId = 0;
    ETouchPhase Phase = ETouchPhase::Pressed;
    Core::Vector2 Position{};
    /// The movement since the previous frame.
    Core::Vector2 Delta{};
    /// The input source's name for the finger.
    std::int64_t Pointer = 0;

    bool IsEnded() const { return Phase == ETouchPhase::Released || Phase == ETouchPhase::Cancelled; }
};

/// The player's input in the current frame. "The pointer" is finger 0, which is also the mouse and its button.
/// However quick the player is, a finger's press, its movement and its release each arrive in a frame of their own.
class Input {
public:
    /// Without a source there is never any input.
    Input(Engine& engine, IInputSource* source);
    ~Input();

    /// Whether the pointer went down in this frame.
    bool IsPointerDown() const;
    /// Whether it is down: from the frame of the press until the frame before the release.
    bool IsPointerHeld() const;
    /// Whether it was released in this frame.
    bool IsPointerUp() const;
    /// Where the pointer is, or last was, in screen pixels from the lower left. Valid with no touch down as well.
    Core::Vector2 PointerPosition() const { return _pointerPosition; }

    /// Notches that the wheel turned in this frame. The wheel is no touch: Touches may be empty meanwhile.
    float WheelDelta() const { return _wheelDelta; }

    /// By rising finger id. A touch is still listed in the frame of its release.
    std::span<const Touch> Touches() const { return _touches; }
    const Touch* FindTouch(int fingerId) const;

    /// Whether `key` went down in this frame.
    bool IsKeyDown(EKey key) const { return _keysDown[static_cast<std::size_t>(key)]; }

private:
    friend class Engine;

    /// Takes in as many events as fit into one frame, pausing and resuming the engine as they say.
    void BeginFrame();
    /// Ends every touch in the next frame that the game runs.
    void CancelTouches() { _isCancelPending = true; }

    /// Each of these tells whether the event fitted into this frame.
    bool Apply(const InputEvent& event);
    bool Press(const InputEvent& event);
    bool Move(const InputEvent& event);
    bool Release(const InputEvent& event);

    void Resume();
    void ApplyPendingCancel();
    Touch* FindPointer(std::int64_t pointer);
    void MoveTo(Touch& touch, Core::Vector2 position);

    Engine& _engine;
    IInputSource* _source;
    /// Events that wait for a later frame, oldest first.
    std::vector<InputEvent> _backlog;
    std::vector<Touch> _touches;
    Core::Vector2 _pointerPosition{};
    float _wheelDelta = 0;
    std::bitset<Core::EnumCount<EKey>()> _keysDown;
    bool _isCancelPending = false;
};

} // namespace Loom
