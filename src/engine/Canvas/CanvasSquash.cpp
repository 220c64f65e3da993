#include "engine/Canvas/CanvasSquash.h"

#include "engine/Canvas/CanvasRect.h"
#include "engine/Engine.h"

namespace Loom {
namespace {

// A damped spring: most of the way in three frames, one small overshoot, and at rest soon after.
constexpr float Damping = 16;
constexpr float AngularSpeed = 26;
constexpr float SettleSeconds = 0.4f;

} // namespace

void CanvasSquash::SquashTo(float scale) {
    _from = Scale();
    _to = scale;
    _startSeconds = GetEngine().Clock().Seconds();
}

float CanvasSquash::Scale() const {
    const auto seconds = static_cast<float>(GetEngine().Clock().Seconds() - _startSeconds);
    if (seconds >= SettleSeconds)
        return _to;
    return Lerp(_to, _from, std::exp(-Damping * seconds) * std::cos(AngularSpeed * seconds));
}

void CanvasSquash::Modify(DrawState& state) {
    const float scale = Scale();
    if (scale != 1)
        state.Distortion =
            state.Distortion * Affine::From(_rect->WorldBounds().Center() * (1 - scale), 0, Vector2(scale));
}

void CanvasSquash::OnLoaded() {
    _rect = CanvasRect::Of(GetObject());
}

} // namespace Loom
