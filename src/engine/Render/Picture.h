#pragma once

#include "engine/Render/IRenderer.h"

namespace Loom {

/// What was on the screen.
struct Picture {
    /// Counted from the lower left, like every screen position.
    Pixel At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    int Width = 0;
    int Height = 0;
    /// The top row first.
    std::vector<Pixel> Pixels;
};

} // namespace Loom
