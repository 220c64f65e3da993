#pragma once

// Small operations on lists. Taking or picking an element from an empty list is an IndexError.

#include "core/Exception.h"
#include "engine/Random.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

namespace Game::EnumerableExtensions {

template <class List>
int RandomIndex(const List& list, Loom::Random& random) {
    return random.Range(0, Core::Count(list));
}

template <class List>
decltype(auto) Random(const List& list, Loom::Random& random) {
    return Core::At(list, RandomIndex(list, random));
}

/// Every order is equally likely.
template <class List>
void Shuffle(List& list, Loom::Random& random) {
    for (int n = Core::Count(list); n > 1; --n)
        std::iter_swap(std::begin(list) + random.Range(0, n), std::begin(list) + n - 1);
}

} // namespace Game::EnumerableExtensions

namespace Game::MiscExtensions {

/// Removes the element at `index` and returns it. The others keep their order.
template <class T>
T PopAt(std::vector<T>& list, int index) {
    T item = std::move(Core::At(list, index));
    list.erase(list.begin() + index);
    return item;
}

template <class T>
T PopFirst(std::vector<T>& list) {
    return PopAt(list, 0);
}

template <class T>
T PopLast(std::vector<T>& list) {
    return PopAt(list, Core::Count(list) - 1);
}

template <class T>
T PopRandom(std::vector<T>& list, Loom::Random& random) {
    return PopAt(list, EnumerableExtensions::RandomIndex(list, random));
}

template <class List>
decltype(auto) GetRandom(const List& list, Loom::Random& random) {
    return EnumerableExtensions::Random(list, random);
}

template <class List, class T>
bool Contains(const List& list, const T& item) {
    return std::ranges::find(list, item) != std::end(list);
}

template <class List, class T>
bool Has(const List& list, const T& item) {
    return Contains(list, item);
}

template <class List, class T>
int CountOf(const List& list, const T& val) {
    return static_cast<int>(std::ranges::count(list, val));
}

inline float SumAll(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

/// Scales the weights so that they add up to 1.
inline void NormalizeSpread(std::span<float> weights) {
    const float sum = SumAll(weights);
    for (float& weight : weights)
        weight /= sum;
}

/// Picks an index with a chance in proportion to its weight; the last one when all weights are 0.
inline int GetRandomIdxInWeightedSpread(std::span<const float> weights, Loom::Random& random) {
    const float pick = random.Range(0.f, SumAll(weights));
    float sum = 0;
    for (int i = 0; i < Core::Count(weights); ++i) {
        sum += weights[i];
        if (pick < sum)
            return i;
    }
    return Core::Count(weights) - 1;
}

/// Appends every element of `source` `countOfEach` times, all in one random order.
template <class T, class Source>
void AddRangeInRandomOrder(std::vector<T>& list, const Source& source, int countOfEach, Loom::Random& random) {
    std::vector<T> bag;
    for (int i = 0; i < countOfEach; ++i)
        bag.insert(bag.end(), std::begin(source), std::end(source));
    while (!bag.empty())
        list.push_back(PopRandom(bag, random));
}

} // namespace Game::MiscExtensions
