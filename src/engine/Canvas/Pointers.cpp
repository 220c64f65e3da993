/*
 * Turns each frame's touches into calls on the interface's handlers. A press is hit-tested once
 * and fixes the finger's two targets, one for presses and one for drags, in a gesture that lasts
 * until the touch ends. Later frames use those targets wherever the finger goes; another hit test
 * decides only whether the release is a click. Handlers may change the scene at any call, so
 * liveness is checked again before the next one.
 */
#include "engine/Canvas/Pointers.h"

#include "engine/Canvas/CanvasElement.h"
#include "engine/Canvas/CanvasFader.h"
#include "engine/Canvas/CanvasHitTester.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Loom {
namespace {

/// How far a finger may wander before it is dragging.
constexpr float DragThresholdInches = 0.05f;

// One live fader that refuses presses is enough, however far above the object it sits. An object
// for which no hit tester is found takes none either.
bool TakesPresses(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const auto* fader = above->FindComponent<CanvasFader>(); fader && fader->IsLive() && !fader->IsPressable())
            return false;
    const auto* tester = object.FindInParents<CanvasHitTester>();
    return tester && tester->IsLive();
}

} // namespace

CanvasElement* Pointers::HitTest(Vector2 screenPosition) const {
    RenderSystem& render = _engine.Render();
    const Camera* camera = render.WorldCamera();
    // Nothing shows on the side bars.
    if (camera && !camera->PixelRect().Contains(screenPosition))
        return nullptr;
    const Vector2 worldPosition = camera ? camera->ScreenToWorld(screenPosition) : Vector2();

    // The list is in drawing order, so walking it backwards meets the frontmost element first. An
    // element that fails a test lets the press through to those behind it.
    const std::span<const DrawItem> items = render.SortedDrawables();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const DrawState& state = item->State;
        auto* element = dynamic_cast<CanvasElement*>(item->Source);
        // Without a camera the world position is only a placeholder, so elements in the world are
        // passed over.
        if (!element || !element->IsHitTarget() || (!state.IsScreenSpace && !camera))
            continue;
        const Vector2 point = state.IsScreenSpace ? screenPosition : worldPosition;
        if (element->Covers(point) && (!state.Clip || state.Clip->Contains(point)) &&
            TakesPresses(element->GetObject()))
            return element;
    }
    return nullptr;
}

bool Pointers::IsOverInterface(int fingerId) const {
    const Touch* touch = _engine.Input().FindTouch(fingerId);
    if (!touch)
        return fingerId == 0 && HitTest(_engine.Input().PointerPosition());
    // Before Dispatch has run in the frame of the press there is no gesture yet, and the hit test
    // below answers.
    const auto gesture = std::ranges::find(_gestures, fingerId, &Gesture::FingerId);
    if (touch->Phase == ETouchPhase::Pressed && gesture != _gestures.end())
        return gesture->IsBegunOverInterface;
    return HitTest(touch->Position);
}

void Pointers::Dispatch() {
    for (const Touch& touch : _engine.Input().Touches()) {
        // The iterator stays valid through the handlers' calls, since only Begin adds gestures. A
        // handler that pauses the engine merely marks the touches for cancelling, so the list
        // walked here stays as it is.
        const auto gesture = std::ranges::find(_gestures, touch.FingerId, &Gesture::FingerId);
        if (touch.Phase == ETouchPhase::Pressed) {
            Begin(touch);
        } else if (gesture != _gestures.end()) {
            // Also runs in the touch's last frame: a release some way off can begin a drag, which
            // End then closes.
            Continue(*gesture, touch);
            if (touch.IsEnded()) {
                End(*gesture, touch);
                _gestures.erase(gesture);
            }
        }
    }
}

void Pointers::Begin(const Touch& touch) {
    const CanvasElement* hit = HitTest(touch.Position);
    // Stored before the handler is called, so that IsOverInterface already finds the answer there.
    const Gesture& gesture = _gestures.emplace_back(Gesture{
        touch.FingerId, touch.Position, hit != nullptr, FindTarget<IPressHandler>(hit), FindTarget<IDragHandler>(hit)});
    Send(gesture.Pressed, &IPressHandler::OnPointerDown, gesture, touch);
}

void Pointers::Continue(Gesture& gesture, const Touch& touch) {
    // With no drag handler the press is kept however far the finger wanders, and can still click.
    if (touch.Delta == Vector2() || !gesture.Dragged.Owner)
        return;
    if (!gesture.IsDragging) {
        // At 160 dots per inch the threshold is 8 pixels, measured straight from the press, not
        // along the path.
        if (Distance(touch.Position, gesture.PressPosition) < DragThresholdInches * _engine.Device().Dpi)
            return;
        gesture.IsDragging = true;
        // Emptying the target ends the press just once: End then finds no owner and sends neither
        // an up nor a click.
        Send(std::exchange(gesture.Pressed, {}), &IPressHandler::OnPointerUp, gesture, touch);
        Send(gesture.Dragged, &IDragHandler::OnBeginDrag, gesture, touch);
    }
    Send(gesture.Dragged, &IDragHandler::OnDrag, gesture, touch);
}

void Pointers::End(Gesture& gesture, const Touch& touch) {
    // Settled before OnPointerUp, which may move or hide what lies under the finger. Owners are
    // compared, not elements, so a release on another child of the same handler still clicks.
    const bool isClick = touch.Phase == ETouchPhase::Released && gesture.Pressed.Owner &&
                         FindTarget<IPressHandler>(HitTest(touch.Position)).Owner == gesture.Pressed.Owner;
    Send(gesture.Pressed, &IPressHandler::OnPointerUp, gesture, touch);
    if (isClick)
        Send(gesture.Pressed, &IPressHandler::OnPointerClick, gesture, touch);
    if (gesture.IsDragging)
        Send(gesture.Dragged, &IDragHandler::OnEndDrag, gesture, touch);
}

template <class Handler>
Pointers::Target<Handler> Pointers::FindTarget(const CanvasElement* hit) {
    // Components that are not live are skipped and the search goes on upwards, so a disabled
    // handler does not hide one above it.
    for (const SceneObject* object = hit ? &hit->GetObject() : nullptr; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsLive())
                return {*component, handler};
    return {};
}

template <class Handler>
void Pointers::Send(const Target<Handler>& target, void (Handler::*call)(const PointerEvent&), const Gesture& gesture,
                    const Touch& touch) {
    if (!target.Owner || !target.Owner->IsLive())
        return;
    const PointerEvent event{touch.FingerId, touch.Position, touch.Delta, gesture.PressPosition};
    _engine.Log().Guard([&] { (target.Calls->*call)(event); });
}

} // namespace Loom
