#include "engine/Tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace Loom {
namespace {

/// Makes a back ease overshoot by a tenth of the way.
constexpr float Overshoot = 1.70158f;
/// The same for an in-out ease, each half of which covers only half of the way.
constexpr float HalfOvershoot = Overshoot * 1.525f;

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

template <float Pull>
float Back(float t) {
    return t * t * ((Pull + 1) * t - Pull);
}

/// A ball dropped from 0 onto 1: a fall and three hops, each a quarter as high as the one before.
float Drop(float t) {
    const float time = t * 2.75f;
    const auto hop = [time](float peakTime, float height) { return 1 - height + Quad(time - peakTime); };
    if (time < 1)
        return hop(0, 1);
    if (time < 2)
        return hop(1.5f, 1.f / 4);
    return time < 2.5f ? hop(2.25f, 1.f / 16) : hop(2.625f, 1.f / 64);
}

float Mirrored(float (*curve)(float), float t) {
    return 1 - curve(1 - t);
}

float InOut(float (*curve)(float), float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

float Ease(EEase ease, float progress) {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    switch (ease) {
    case EEase::Linear: break;
    case EEase::Step: return 0;
    case EEase::InQuad: return Quad(progress);
    case EEase::OutQuad: return Mirrored(Quad, progress);
    case EEase::InOutQuad: return InOut(Quad, progress);
    case EEase::OutCubic: return Mirrored(Cubic, progress);
    case EEase::InOutCubic: return InOut(Cubic, progress);
    case EEase::InOutSine: return (1 - std::cos(progress * std::numbers::pi_v<float>)) / 2;
    case EEase::OutBack: return Mirrored(Back<Overshoot>, progress);
    case EEase::InOutBack: return InOut(Back<HalfOvershoot>, progress);
    case EEase::InBounce: return Mirrored(Drop, progress);
    case EEase::OutBounce: return Drop(progress);
    }
    return progress;
}

} // namespace Loom
