#pragma once

#include "core/Math.h"

#include <optional>
#include <string>

namespace Loom {

enum class EPlatform { Desktop, Android, IPhone };

enum class EOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// What the game runs on. The platform layer keeps it current; a test changes it to resize or rotate the screen.
struct Device {
    int ScreenWidth = 540;
    int ScreenHeight = 960;
    float Dpi = 200;
    /// The part of the screen clear of notches and system bars, in pixels from the lower left; all of it when absent.
    std::optional<Core::Rect> SafeArea;
    EOrientation Orientation = EOrientation::Portrait;
    /// Set by the game: whether the device may turn the picture to either landscape side.
    bool CanRotateToLandscapeLeft = false;
    bool CanRotateToLandscapeRight = false;

    EPlatform Platform = EPlatform::Desktop;
    bool IsEditor = false;
    /// Language and, where known, region: "pt-BR".
    std::string Locale = "en-US";

    Core::Vector2 ScreenSize() const { return {ScreenWidth, ScreenHeight}; }
};

} // namespace Loom
