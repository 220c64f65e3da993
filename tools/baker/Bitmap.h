#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Baker {

/// Straight alpha.
struct Texel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
};

/// A picture with its top row first.
struct Bitmap {
    Bitmap(int width, int height, Texel fill = {}) : Width(width), Height(height), Texels(width * height, fill) {}

    static Bitmap FromPng(std::string_view png);
    std::string ToPng() const;

    Texel& At(int x, int y) { return Texels[y * Width + x]; }
    const Texel& At(int x, int y) const { return Texels[y * Width + x]; }

    /// Gives clear texels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void Bleed();
    /// The same shape in white.
    Bitmap Silhouette() const;
    /// Copies `source` to (left, top) and repeats its edges `padding` texels outwards.
    void Stamp(const Bitmap& source, int left, int top, int padding);

    int Width;
    int Height;
    std::vector<Texel> Texels;
};

} // namespace Baker
