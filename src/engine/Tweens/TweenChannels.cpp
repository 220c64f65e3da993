// The properties that tweens drive.

#include "engine/Canvas/CanvasElement.h"
#include "engine/Canvas/CanvasFader.h"
#include "engine/Canvas/CanvasRect.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tweens/TweenNode.h"
#include "engine/Tweens/Tweens.h"

namespace Loom {
namespace {

// Getter and setter are template arguments, so the lambdas capture nothing and convert to the
// plain function pointers of TweenChannel. Each property gets one constant with static storage,
// whose address a node can keep. The cast from Trackable is unchecked: Target must be the type of
// the object handed to Drive.
template <class Target, auto Get, auto Set>
constexpr TweenChannel VectorChannel{
    [](Trackable& target) -> Vector2 { return (static_cast<Target&>(target).*Get)(); },
    [](Trackable& target, Vector2 value) { (static_cast<Target&>(target).*Set)(value); }};

// The y is 0 at both ends and is ignored by the setter.
template <class Target, auto Get, auto Set, bool IsAngle = false>
constexpr TweenChannel NumberChannel{
    [](Trackable& target) { return Vector2((static_cast<Target&>(target).*Get)(), 0); },
    [](Trackable& target, Vector2 value) { (static_cast<Target&>(target).*Set)(value.x); }, IsAngle};

constexpr TweenChannel AnchoredYChannel{
    [](Trackable& target) { return Vector2(static_cast<CanvasRect&>(target).AnchoredPosition().y, 0); },
    [](Trackable& target, Vector2 value) {
        auto& rect = static_cast<CanvasRect&>(target);
        // Reads x afresh at every write, so that changes made to x while the tween plays survive.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, value.x});
    }};

} // namespace

Tween Tweens::Move(SceneObject& target, Vector2 to, float seconds) {
    return Drive(target, VectorChannel<SceneObject, &SceneObject::Position, &SceneObject::SetPosition>, to, seconds);
}

Tween Tweens::Scale(SceneObject& target, Vector2 to, float seconds) {
    return Drive(target, VectorChannel<SceneObject, &SceneObject::LocalScale, &SceneObject::SetLocalScale>, to,
                 seconds);
}

// IsAngle makes the node shift the start value, not the target: from 350 to 10 degrees it starts
// at -10 and turns by 20, not back by 340. It ends at exactly toDegrees.
Tween Tweens::Rotate(SceneObject& target, float toDegrees, float seconds) {
    return Drive(target, NumberChannel<SceneObject, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, true>,
                 {toDegrees, 0}, seconds);
}

Tween Tweens::Fade(CanvasFader& target, float toAlpha, float seconds) {
    return Drive(target, NumberChannel<CanvasFader, &CanvasFader::Alpha, &CanvasFader::SetAlpha>, {toAlpha, 0},
                 seconds);
}

Tween Tweens::Fade(CanvasElement& target, float toAlpha, float seconds) {
    return Drive(target, NumberChannel<CanvasElement, &CanvasElement::Alpha, &CanvasElement::SetAlpha>, {toAlpha, 0},
                 seconds);
}

Tween Tweens::Resize(CanvasRect& target, Vector2 to, float seconds) {
    return Drive(target, VectorChannel<CanvasRect, &CanvasRect::SizeDelta, &CanvasRect::SetSizeDelta>, to, seconds);
}

// Writes both coordinates. If a SlideY plays on the same rect, the tween that is advanced later in
// the frame decides y.
Tween Tweens::Slide(CanvasRect& target, Vector2 to, float seconds) {
    return Drive(target, VectorChannel<CanvasRect, &CanvasRect::AnchoredPosition, &CanvasRect::SetAnchoredPosition>, to,
                 seconds);
}

Tween Tweens::SlideY(CanvasRect& target, float to, float seconds) {
    return Drive(target, AnchoredYChannel, {to, 0}, seconds);
}

} // namespace Loom
