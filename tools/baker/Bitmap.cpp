/*
 * Converts pictures between PNG and straight-alpha RGBA texels, and provides the texel work for
 * composing them: bleeding colour, whitening and stamping with repeated edges.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Baker {

Bitmap Bitmap::FromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    // Set between reading the header and the pixels, this makes libpng convert any kind of PNG to
    // the four bytes of a Texel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.Texels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(Width),
                    .height = static_cast<png_uint_32>(Height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write replaces it with the true size, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, Texels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    png.resize(size);
    return png;
}

void Bitmap::Bleed() {
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (At(x, y).A != 0)
                continue;
            Texel strongest;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, Height - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, Width - 1); ++nearX)
                    if (At(nearX, nearY).A > strongest.A)
                        strongest = At(nearX, nearY);
            // Alpha stays 0, so a filled texel never counts as a neighbour and colour spreads one
            // texel only. Without a visible neighbour the result is clear black.
            At(x, y) = {strongest.R, strongest.G, strongest.B, 0};
        }
    }
}

Bitmap Bitmap::Silhouette() const {
    Bitmap white = *this;
    for (Texel& texel : white.Texels)
        texel = {255, 255, 255, texel.A};
    return white;
}

void Bitmap::Stamp(const Bitmap& source, int left, int top, int padding) {
    // Clamping repeats the edges: with padding 2, x = -2 and -1 both read column 0. The target
    // needs that much room on every side, as At checks no bounds.
    for (int y = -padding; y < source.Height + padding; ++y)
        for (int x = -padding; x < source.Width + padding; ++x)
            At(left + x, top + y) = source.At(std::clamp(x, 0, source.Width - 1), std::clamp(y, 0, source.Height - 1));
}

} // namespace Baker
