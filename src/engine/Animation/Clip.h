#pragma once

#include "engine/Animation/Keyframes.h"
#include "engine/Assets/Asset.h"

#include <map>

namespace Loom {

/// Keyframes for the objects below a ClipPlayer.
struct Clip final : AssetBase {
    static constexpr std::string_view Folder = "clips";

    /// What happens to one object. A property without keys is left alone.
    struct Track : PlacementKeys {
        /// Sets the alpha of the object's fader, else of its sprite, image or text.
        Keyframes<float> Alpha;

        CORE_DERIVED_FIELDS(Track, PlacementKeys, Alpha)
    };

    /// Seconds.
    float Duration = 0;
    /// By the object's name or path below the player; "." is the player's own object.
    std::map<std::string, Track> Objects;

    void AfterRead(const DataNode& node) const;

    CORE_FIELDS(Clip, Duration, Objects)
};

} // namespace Loom
