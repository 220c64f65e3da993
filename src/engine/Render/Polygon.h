#pragma once

#include "core/Math.h"

#include <array>
#include <span>

namespace Loom {

/// A textured quad on the screen, or what is left of it after some straight cuts.
struct Polygon {
    struct Corner {
        Core::Vector2 Position;
        Core::Vector2 Uv;
        /// Multiplies the alpha.
        float Weight = 1;
    };

    /// Each cut adds a corner at most: four for a clip and two for a flare.
    static constexpr std::size_t MaxCorners = 10;

    std::span<Corner> Corners() { return {Storage.data(), Size}; }

    /// Keeps the part in which `depth`, a linear function of a corner, is not negative.
    template <class Depth>
    void Cut(Depth depth) {
        bool isWhole = true;
        for (const Corner& corner : Corners())
            isWhole &= depth(corner) >= 0;
        if (isWhole)
            return;

        const Polygon old = *this;
        Size = 0;
        for (std::size_t i = 0; i < old.Size; ++i) {
            const Corner& from = old.Storage[i];
            const Corner& to = old.Storage[(i + 1) % old.Size];
            if (depth(from) >= 0)
                Append(from);
            if (depth(from) * depth(to) < 0) {
                const float t = depth(from) / (depth(from) - depth(to));
                Append({Core::Lerp(from.Position, to.Position, t), Core::Lerp(from.Uv, to.Uv, t),
                        Core::Lerp(from.Weight, to.Weight, t)});
            }
        }
    }

    /// Rounding can make a sliver cross a cut more than twice; the corners beyond the limit cover nothing.
    void Append(const Corner& corner) {
        if (Size < MaxCorners)
            Storage[Size++] = corner;
    }

    std::array<Corner, MaxCorners> Storage;
    std::size_t Size = 0;
};

} // namespace Loom
