#pragma once

#include "engine/Canvas/PointerEvent.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace Loom {

class CanvasElement;
struct Touch;

/// Finds what the fingers touch in the interface, and sends its handlers their presses, clicks and drags.
class Pointers {
public:
    explicit Pointers(Engine& engine) : _engine(engine) {}

    /// The frontmost element that takes a press at a screen position, across all canvases; null for none.
    CanvasElement* HitTest(Vector2 screenPosition) const;

    /// Whether a finger is over such an element. In the frame of its press, the answer is what the press met, whatever
    /// the handlers have changed since. While finger 0 is not down, the pointer's position stands in for it.
    bool IsOverInterface(int fingerId = 0) const;

private:
    friend class Engine;

    /// A component, as a handler of one kind.
    template <class Handler>
    struct Target {
        Ref<Component> Owner;
        Handler* Calls = nullptr;
    };

    /// What one finger is doing, from its press to its release.
    struct Gesture {
        int FingerId = 0;
        Vector2 PressPosition{};
        bool IsBegunOverInterface = false;
        Target<IPressHandler> Pressed;
        Target<IDragHandler> Dragged;
        bool IsDragging = false;
    };

    void Dispatch();
    void Begin(const Touch& touch);
    void Continue(Gesture& gesture, const Touch& touch);
    void End(Gesture& gesture, const Touch& touch);

    template <class Handler>
    static Target<Handler> FindTarget(const CanvasElement* hit);
    template <class Handler>
    void Send(const Target<Handler>& target, void (Handler::*call)(const PointerEvent&), const Gesture& gesture,
              const Touch& touch);

    Engine& _engine;
    std::vector<Gesture> _gestures;
};

} // namespace Loom
