#pragma once

#include "core/Exception.h"

#include <algorithm>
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

/// Orders `items` by `goesFirst(a, b)`, keeping equal items in their order. Whatever `goesFirst` answers, even at
/// random, it touches nothing outside `items` and keeps each of them exactly once; the library's sorts promise neither
/// for a comparison that is not a consistent order.
template <class T, class GoesFirst>
void MergeSort(std::vector<T>& items, GoesFirst goesFirst) {
    const std::size_t count = items.size();
    std::vector<T> merged(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t begin = 0; begin < count; begin += 2 * width) {
            const std::size_t middle = std::min(begin + width, count);
            const std::size_t end = std::min(middle + width, count);
            std::size_t left = begin;
            std::size_t right = middle;
            std::size_t out = begin;
            while (left < middle && right < end)
                merged[out++] = goesFirst(items[right], items[left]) ? items[right++] : items[left++];
            while (left < middle)
                merged[out++] = items[left++];
            while (right < end)
                merged[out++] = items[right++];
        }
        items.swap(merged);
    }
}

} // namespace QuorFramework::QuorArrayHelper
