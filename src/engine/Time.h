#pragma once

#include <algorithm>
#include <cstdint>

namespace Loom {

/// The time of the current frame. Game time is scaled: a scale of 0 stops it.
class Time {
public:
    /// A longer frame counts as this long, so that a hitch doesn't throw the game forward.
    static constexpr double MaxStep = 0.1;

    /// Game seconds since the engine started.
    double Now() const { return _now; }
    /// Game seconds since the previous frame.
    float Delta() const { return _delta; }
    /// Real seconds since the previous frame, neither scaled nor capped.
    float UnscaledDelta() const { return _unscaledDelta; }
    /// The number of the current frame, from 1; 0 before the first.
    std::uint64_t Frame() const { return _frame; }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

private:
    friend class Engine;

    void BeginFrame(double realSeconds) {
        const double step = std::min(realSeconds, MaxStep) * _scale;
        _now += step;
        _delta = static_cast<float>(step);
        _unscaledDelta = static_cast<float>(realSeconds);
        ++_frame;
    }

    double _now = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    std::uint64_t _frame = 0;
};

} // namespace Loom
