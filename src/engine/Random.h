#pragma once

#include "core/Math.h"

#include <cstdint>

namespace Loom {

/// Random numbers that repeat exactly for a seed, on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    Core::Vector2 InsideUnitCircle();
    std::uint64_t NextBits();

private:
    std::uint64_t _state;
};

} // namespace Loom
