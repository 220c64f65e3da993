#pragma once

#include "core/Color.h"

#include <vector>

namespace Loom {

class DataNode;

/// Colours along the way from 0 to 1. In data: one colour, or `[[place, colour], ...]`. The default is white.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(Core::Color color) : _keys{{0, color}} {}

    /// The colour of the first key.
    Core::Color FirstColor() const { return _keys.empty() ? Core::Color() : _keys.front().Color; }
    /// Blends between the keys around `place`; the first and the last hold beyond their places.
    Core::Color At(float place) const;

    void ReadFrom(const DataNode& node);

private:
    struct Key {
        float Place;
        Core::Color Color;
    };

    std::vector<Key> _keys;
};

} // namespace Loom
