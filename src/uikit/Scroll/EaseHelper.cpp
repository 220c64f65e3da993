#include "uikit/Scroll/EaseHelper.h"

#include "core/Math.h"

namespace PelluxUiKit::EaseHelper {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Between(float start, float end, float fraction) {
    return Core::Lerp(start, end, Core::Clamp01(fraction));
}

float OutExpoFraction(float progress) {
    return 1 - std::exp2(-10 * progress);
}

} // namespace

float OutExpo(float progress, float start, float end) {
    return Between(start, end, OutExpoFraction(progress));
}

float InOutSin(float progress, float start, float end) {
    return Between(start, end, (std::sin(Pi * (progress - 0.5f)) + 1) / 2);
}

float OutQuad(float progress, float start, float end) {
    return Between(start, end, 1 - (1 - progress) * (1 - progress));
}

float GetOutExpoDistance(float duration, float deltaTime, float firstStep) {
    const float covered = OutExpoFraction(deltaTime / duration);
    return covered > 0 ? firstStep / covered : 0;
}

float Spring(float power, float progress, float basePos) {
    return basePos + power * std::sin(Pi * progress);
}

float GetSpringPower(float duration, float deltaTime, float firstStep) {
    return deltaTime > 0 ? firstStep / std::sin(Pi * deltaTime / duration) : 0;
}

} // namespace PelluxUiKit::EaseHelper
