/*
 * Draws numbers by stepping one 64-bit state, so the sequence of calls, as well as the seed,
 * decides every result.
 */
#include "engine/Random.h"

namespace Loom {

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // The difference is taken in 64 bits, since it can exceed an `int`. From 3 to 7 the span is 4,
    // which gives 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) {
    // The top 24 bits, up to 16777215, fit a `float` exactly, so the quotient reaches both 0 and
    // 1.
    constexpr float largest = (1 << 24) - 1;
    return Core::Lerp(min, max, static_cast<float>(NextBits() >> 40) / largest);
}

Core::Vector2 Random::InsideUnitCircle() {
    // Points of the square outside the circle are drawn again, which keeps the spread even but
    // makes the number of draws vary.
    for (;;) {
        const Core::Vector2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Core::SqrLength(point) <= 1)
            return point;
    }
}

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

} // namespace Loom
