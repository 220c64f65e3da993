/*
 * Looks up single pixels of a picture and writes it to a PNG file.
 */
#include "engine/Render/Picture.h"

#include "core/Exception.h"
#include "engine/Platform/Sdl.h"

#include <SDL_image.h>

namespace Loom {

Pixel Picture::At(int x, int y) const {
    if (x < 0 || x >= Width || y < 0 || y >= Height)
        throw Core::IndexError("({}, {}) is outside a picture of {}x{}", x, y, Width, Height);
    // Rows are stored from the top: in a picture 10 high, y 0 reads row 9.
    return Pixels[(Height - 1 - y) * Width + x];
}

void Picture::SavePng(const std::string& path) const {
    // The surface borrows the pixels without copying them, so it must not outlive this picture.
    const auto surface = Sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height,
                                                                     32, Width * 4, SDL_PIXELFORMAT_RGBA32),
                                  "make a picture");
    Sdl::Check(IMG_SavePNG(surface.get(), path.c_str()), "write " + path);
}

} // namespace Loom
