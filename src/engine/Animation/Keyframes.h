#pragma once

#include "core/Math.h"
#include "engine/Tweens/Ease.h"

#include <vector>

namespace Loom {

class DataNode;

/// A number or a vector over time. In data: `[[time, value...], ...]`; a key may end with the ease towards the next.
template <class T>
class Keyframes {
public:
    bool IsEmpty() const { return _keys.empty(); }
    /// The first and the last key hold beyond their times. Without keys the value is `fallback`.
    T At(float time, T fallback) const;

    void ReadFrom(const DataNode& node);

private:
    struct Key {
        float Time = 0;
        T Value{};
        EEase Ease = EEase::InOutSine;
    };

    std::vector<Key> _keys;
};

/// A place relative to a parent.
struct Placement {
    Core::Vector2 Position{0, 0};
    float Rotation = 0;
    Core::Vector2 Scale{1, 1};

    Core::Affine ToParent() const { return Core::Affine::From(Position, Rotation, Scale); }

    CORE_FIELDS(Placement, Position, Rotation, Scale)
};

/// How a placement changes over time: position and rotation keys add to the place at rest, scale keys multiply.
struct PlacementKeys {
    Keyframes<Core::Vector2> Position;
    Keyframes<float> Rotation;
    Keyframes<Core::Vector2> Scale;

    Placement At(float time, const Placement& rest) const;

    CORE_FIELDS(PlacementKeys, Position, Rotation, Scale)
};

} // namespace Loom
