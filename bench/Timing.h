#pragma once

#include "engine/Platform/Clock.h"

#include <algorithm>
#include <vector>

namespace Bench {

/// The milliseconds that `work` takes.
template <class Work>
double TimeMs(Work work) {
    const Loom::SystemClock clock;
    const double start = clock.Seconds();
    work();
    return (clock.Seconds() - start) * 1000;
}

/// The sample that `percent` of them do not exceed.
inline double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

} // namespace Bench
