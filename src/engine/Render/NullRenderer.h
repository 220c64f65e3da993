#pragma once

#include "engine/Render/IRenderer.h"

namespace Loom {

/// Takes everything and shows nothing: with it, an engine sorts, poses and paints, but loads no pixels.
class NullRenderer : public IRenderer {
public:
    TextureId LoadTexture(const std::string&) override { return TextureId{1}; }
    void UpdateTexture(TextureId, const PixelBox&, std::span<const Pixel>) override {}
    void ReleaseTexture(TextureId) override {}

    void BeginFrame(int, int, Pixel) override {}
    void Draw(TextureId, EBlend, std::span<const Vertex>, std::span<const int>) override {}
    void EndFrame() override {}
};

} // namespace Loom
