#pragma once

/// The curves that scrolled content moves along. `progress` runs from 0 to 1.
namespace PelluxUiKit::EaseHelper {

/// Fast, then ever slower. At progress 1 it is a thousandth of the way short of `end`.
float OutExpo(float progress, float start, float end);
float InOutSin(float progress, float start, float end);
float OutQuad(float progress, float start, float end);

/// The length of the OutExpo move that covers `firstStep` in its first `deltaTime`; 0 when no time has passed.
float GetOutExpoDistance(float duration, float deltaTime, float firstStep);

/// Swings from `basePos` out by `power`, reached at half the progress, and back.
float Spring(float power, float progress, float basePos);
/// The power of the Spring that covers `firstStep` in its first `deltaTime`; 0 when no time has passed.
float GetSpringPower(float duration, float deltaTime, float firstStep);

} // namespace PelluxUiKit::EaseHelper
