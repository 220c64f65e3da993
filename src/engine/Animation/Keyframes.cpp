/*
 * Reads keys from data and interpolates between them. ReadFrom keeps the keys in order of time,
 * which the binary search in At relies on, and PlacementKeys applies the results to a place at
 * rest.
 */
#include "engine/Animation/Keyframes.h"

#include "engine/Assets/Read.h"

#include <algorithm>

namespace Loom {

using namespace Core;

template <class T>
T Keyframes<T>::At(float time, T fallback) const {
    if (_keys.empty())
        return fallback;
    // Finds the first key strictly later than the time, so the divisor below is above 0 and the
    // last of several keys at one time wins. Between 10 at time 0 and 20 at time 2, time 0.5
    // passes 0.25 to the ease.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin())
        return next->Value;
    const Key& key = *std::prev(next);
    if (next == _keys.end())
        return key.Value;
    return Lerp(key.Value, next->Value, Ease(key.Ease, (time - key.Time) / (next->Time - key.Time)));
}

template <class T>
void Keyframes<T>::ReadFrom(const DataNode& node) {
    constexpr bool isVector = std::same_as<T, Vector2>;
    constexpr int numbers = isVector ? 3 : 2;

    _keys.clear();
    for (int i = 0; i < node.Size(); ++i) {
        const DataNode item = node[i];
        if (item.Size() != numbers && item.Size() != numbers + 1)
            item.Fail(isVector ? "expected [time, x, y] and perhaps an ease"
                               : "expected [time, value] and perhaps an ease");
        Key key{item[0].AsFloat()};
        if constexpr (isVector)
            key.Value = {item[1].AsFloat(), item[2].AsFloat()};
        else
            key.Value = item[1].AsFloat();
        if (item.Size() > numbers)
            Read(item[numbers], key.Ease);
        // Equal times are accepted, which lets a value jump.
        if (!_keys.empty() && key.Time < _keys.back().Time)
            item.Fail("keys must be in order of time");
        _keys.push_back(key);
    }
}

// The template bodies are in this file, so each value type in use needs a line here.
template class Keyframes<float>;
template class Keyframes<Vector2>;

// The fallbacks are neutral, so a property without keys stays at rest; a scale of 2 at rest with a
// key of 1.5 gives 3.
Placement PlacementKeys::At(float time, const Placement& rest) const {
    return {rest.Position + Position.At(time, {0, 0}), rest.Rotation + Rotation.At(time, 0),
            rest.Scale * Scale.At(time, {1, 1})};
}

} // namespace Loom
