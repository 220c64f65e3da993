#pragma once

#include "Bitmap.h"
#include "Files.h"

#include <array>

namespace Baker {

/// One SVG under assets/sprites, with what its root element says about it. Lengths are its pixels, y down.
struct SpriteSource {
    /// Throws, naming the file, when the root element is at fault.
    SpriteSource(std::string name, std::string svg);

    /// Its size in an atlas of `percent` of the authored size.
    int WidthAt(int percent) const { return (Width * percent + 99) / 100; }
    int HeightAt(int percent) const { return (Height * percent + 99) / 100; }
    /// Too large for the shared page, and seldom on screen with others of its kind.
    bool HasOwnPage() const { return Name.starts_with("backdrops/") || Name.starts_with("splash/"); }

    /// The PNG of it at `percent`, drawn only if `cache` doesn't have it yet.
    std::string Rasterise(int percent, const fs::path& cache) const;

    /// "props/bulb".
    std::string Name;
    std::string Svg;
    /// Changes whenever its pixels may.
    std::string Key;
    int Width = 0;
    int Height = 0;
    std::array<double, 2> Pivot{};
    /// Left, top, right, bottom.
    std::array<double, 4> Border{};
    bool CanFlash = false;
};

} // namespace Baker
