#pragma once

// For the engine's own source files: everyone else draws through IRenderer.

#include "engine/Platform/Sdl.h"
#include "engine/Render/Picture.h"

#include <functional>
#include <map>

namespace Loom {

/// The real back end.
class SdlRenderer final : public IRenderer {
public:
    enum class ETarget { Window, Memory };

    /// What hands a frame to the graphics driver to be shown: it runs `present`, or not, and gives whether the frame
    /// was shown.
    using Shower = std::function<bool(const std::function<void()>& present)>;

    /// The window must outlive the renderer, and is needed even to draw into memory. Into the window, each frame goes
    /// to the graphics driver through `show`, where there is one. A frame that it does not show is dropped, and the
    /// renderer abandoned.
    SdlRenderer(SDL_Window& window, ETarget target, Shower show = {});

    TextureId LoadTexture(const std::string& path) override;
    void UpdateTexture(TextureId texture, const PixelBox& box, std::span<const Pixel> pixels) override;
    void ReleaseTexture(TextureId texture) override { _textures.erase(texture); }

    void BeginFrame(int width, int height, Pixel clear) override;
    void Draw(TextureId texture, EBlend blend, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void EndFrame() override;

    /// The last frame that was drawn into memory.
    Picture ReadBack() const;

    /// Leaves the renderer and its textures for the end of the process to free, and hands the graphics driver nothing
    /// more: from then on a texture is released without a word to it, and making, filling or drawing one fails.
    void Abandon();

private:
    ETarget _target;
    Shower _show;
    Sdl::Owned<SDL_Renderer> _renderer;
    Sdl::Owned<SDL_Texture> _memory;
    int _width = 0;
    int _height = 0;
    std::map<TextureId, Sdl::Owned<SDL_Texture>> _textures;
    int _lastTextureId = 0;
};

} // namespace Loom
