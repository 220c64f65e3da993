#pragma once

#include "core/Math.h"

namespace Loom {

/// What a finger did to an interface element. Positions are screen pixels from the lower left.
struct PointerEvent {
    int FingerId = 0;
    Core::Vector2 Position{};
    /// The movement since the previous frame.
    Core::Vector2 Delta{};
    Core::Vector2 PressPosition{};
};

/// A component that takes presses. A press goes to the nearest live handler on or above the element that was hit.
class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Ends the press wherever the finger is by then, unless the handler is no longer live.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the finger is lifted on the handler that it pressed and no drag has begun.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~IPressHandler() = default;
};

/// A component that takes drags. They are found like presses, so a drag may begin on a button inside the handler.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moves, the frame of OnBeginDrag included.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

} // namespace Loom
