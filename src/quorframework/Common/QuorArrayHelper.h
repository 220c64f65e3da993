#pragma once

#include "core/Exception.h"

#include <vector>

namespace QuorFramework::QuorArrayHelper {

/// Twice `length` and at least 1; an ArgumentError when that is too large for an int.
int Doubled(int length);

/// The rare half of ResizeOnDemand, kept apart so that the test alone is inlined.
template <class T>
[[gnu::cold, gnu::noinline]] void Grow(std::vector<T>& array, int demandedIdx, T defaultVal) {
    array.resize(Doubled(demandedIdx), defaultVal);
}

/// Makes room for `demandedIdx`: an array too short for it grows to twice that index, filled with `defaultVal`.
template <class T>
void ResizeOnDemand(std::vector<T>& array, int demandedIdx, T defaultVal = T()) {
    if (demandedIdx >= Core::Count(array)) [[unlikely]]
        Grow(array, demandedIdx, defaultVal);
}

} // namespace QuorFramework::QuorArrayHelper
