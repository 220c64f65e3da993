#pragma once

#include "core/Math.h"
#include "engine/Input/Key.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace Loom {

/// One thing that the player or the system did.
struct InputEvent {
    enum class EKind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Pause, Resume };

    EKind Kind = EKind::PointerMove;
    /// Of a pointer event: screen pixels from the lower left.
    Core::Vector2 Position{};
    /// Of a pointer event: any number that tells this finger, or the mouse, from the others that are down.
    std::int64_t Pointer = 0;
    /// Of a wheel event: notches, positive away from the player.
    float Notches = 0;
    EKey Key = EKey::Space;
};

/// Where the engine's input comes from: a window, or a script.
class IInputSource {
public:
    virtual ~IInputSource() = default;

    /// The oldest event not handed out yet. Never waits.
    virtual std::optional<InputEvent> Poll() = 0;
};

/// Hands out the events that are pushed into it.
class InputQueue final : public IInputSource {
public:
    void Push(const InputEvent& event) { _events.push_back(event); }

    std::optional<InputEvent> Poll() override {
        if (_events.empty())
            return std::nullopt;
        const InputEvent event = _events.front();
        _events.pop_front();
        return event;
    }

private:
    std::deque<InputEvent> _events;
};

} // namespace Loom
