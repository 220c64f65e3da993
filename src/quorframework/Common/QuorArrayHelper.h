#pragma once

#include "core/Exception.h"

#include <vector>

namespace QuorFramework::QuorArrayHelper {

/// Twice `length` and at least 1; an ArgumentError when that is too large for an int.
int Doubled(int length);

/// Makes room for `demandedIdx`: an array too short for it grows to twice that index, filled with `defaultVal`.
template <class T>
void ResizeOnDemand(std::vector<T>& array, int demandedIdx, const T& defaultVal = T()) {
    if (demandedIdx >= Core::Count(array)) [[unlikely]]
        array.resize(Doubled(demandedIdx), defaultVal);
}

} // namespace QuorFramework::QuorArrayHelper
