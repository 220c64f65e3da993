/*
 * Draws an engine's scene into memory through SDL and reads the pixels back.
 */
#include "engine/Render/Photographer.h"

#include "engine/Engine.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/SdlRenderer.h"

namespace Loom {

// Members are destroyed in reverse order, so the renderer goes before the window it was made for.
struct Photographer::Studio {
    Sdl::Video Video{"offscreen"};
    Sdl::Owned<SDL_Window> Window = Sdl::CreateWindow("", 1, 1);
    SdlRenderer Renderer{*Window, SdlRenderer::ETarget::Memory};
};

Photographer::Photographer() : _studio(std::make_unique<Studio>()) {}

Photographer::~Photographer() = default;

Picture Photographer::Take(Engine& engine) {
    engine.Render().Draw(_studio->Renderer);
    return _studio->Renderer.ReadBack();
}

} // namespace Loom
