/*
 * Draws through SDL, either into a window or into a texture in memory that ReadBack copies out.
 * BeginFrame readies and clears the target, Draw adds one batch of triangles, and EndFrame flushes
 * or presents the result. Textures are looked up by the ids that LoadTexture gave out.
 */
#include "engine/Render/SdlRenderer.h"

#include "engine/Assets/DataNode.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Loom {

SdlRenderer::SdlRenderer(SDL_Window& window, ETarget target, Shower show) : _target(target), _show(std::move(show)) {
    // SDL prefers OpenGL, which runs with no graphics card too; its own software drawing is slower and doesn't filter.
    const Sdl::DriverCall call;
    _renderer = Sdl::Own(SDL_CreateRenderer(&window, -1, 0), "start drawing");
}

TextureId SdlRenderer::LoadTexture(const std::string& path) {
    Sdl::Owned<SDL_Surface> surface(IMG_Load(path.c_str()));
    if (!surface)
        throw DataError("{}: not a picture ({})", path, SDL_GetError());
    // RGBA32 has the bytes of a Pixel in the same order, so UpdateTexture can later pass its
    // pixels on as they are.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Sdl::Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");

    auto texture = Sdl::Own(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h),
        "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Sdl::Check(SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch), "fill a texture");

    // The id is taken only once the texture is filled, so a failed load uses none up.
    const TextureId id{++_lastTextureId};
    _textures[id] = std::move(texture);
    return id;
}

void SdlRenderer::UpdateTexture(TextureId texture, const PixelBox& box, std::span<const Pixel> pixels) {
    const SDL_Rect rect{box.X, box.Y, box.Width, box.Height};
    // The pitch means that the rows of the box follow each other without gaps.
    Sdl::Check(SDL_UpdateTexture(_textures.at(texture).get(), &rect, pixels.data(), box.Width * 4), "fill a texture");
}

void SdlRenderer::BeginFrame(int width, int height, Pixel clear) {
    // The target stays set between frames, and is made anew only when the size changes.
    if (_target == ETarget::Memory && (width != _width || height != _height)) {
        _memory = Sdl::Own(
            SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
            "make a picture");
        Sdl::Check(SDL_SetRenderTarget(_renderer.get(), _memory.get()), "draw into memory");
        _width = width;
        _height = height;
    }
    SDL_SetRenderDrawColor(_renderer.get(), clear.R, clear.G, clear.B, clear.A);
    SDL_RenderClear(_renderer.get());
}

void SdlRenderer::Draw(TextureId texture, EBlend blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int Stride = sizeof(Vertex);
    SDL_Texture* source = _textures.at(texture).get();
    SDL_SetTextureBlendMode(source, blend == EBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // There must be at least one vertex, which holds for the painter, as it starts a batch only
    // for a shape of three corners or more. SDL steps through the vertices by stride, without a
    // copy.
    const Vertex& first = vertices.front();
    Sdl::Check(SDL_RenderGeometryRaw(_renderer.get(), source, &first.Position.x, Stride,
                                     reinterpret_cast<const SDL_Color*>(&first.Tint), Stride, &first.Uv.x, Stride,
                                     Core::Count(vertices), indices.data(), Core::Count(indices), sizeof(int)),
               "draw");
}

void SdlRenderer::EndFrame() {
    const Sdl::DriverCall call;
    const auto present = [this] { SDL_RenderPresent(_renderer.get()); };
    // A picture in memory is not presented, but its queued drawing still has to be carried out.
    if (_target == ETarget::Memory)
        SDL_RenderFlush(_renderer.get());
    else if (!_show)
        present();
    else if (!_show(present))
        // SDL keeps the frame, and would hand it to the driver as soon as a texture that it draws from is released.
        Abandon();
}

// The size comes from the last BeginFrame with a memory target; a window target doesn't set it.
Picture SdlRenderer::ReadBack() const {
    Picture picture{_width, _height, std::vector<Pixel>(_width * _height)};
    Sdl::Check(
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), _width * 4),
        "read the picture");
    return picture;
}

// Gives up ownership without running the deleters, so that no texture is released while SDL still
// holds the frame. The handles are null afterwards.
void SdlRenderer::Abandon() {
    for (auto& [id, texture] : _textures)
        texture.release();
    _memory.release();
    _renderer.release();
}

} // namespace Loom
