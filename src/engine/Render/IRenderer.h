#pragma once

#include "core/Color.h"
#include "core/Math.h"
#include "engine/Render/GlyphArea.h"

#include <string>

namespace Loom {

/// Red, green, blue and straight alpha.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Pixel From(Core::Color color) {
        const auto toByte = [](float value) { return static_cast<std::uint8_t>(Core::Clamp01(value) * 255 + 0.5f); };
        return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
    }

    bool operator==(const Pixel&) const = default;
};

/// Names a texture of a renderer. The default value names none.
enum class TextureId : int {};

enum class EBlend { Normal, Additive };

struct Vertex {
    /// Pixels from the upper left of the screen.
    Core::Vector2 Position;
    Pixel Tint;
    /// Fractions of the texture from its upper left.
    Core::Vector2 Uv;
};

/// What the engine draws through. An engine that has none sorts nothing, paints nothing and loads no pixels.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// Throws a DataError when the file is not a picture.
    virtual TextureId LoadTexture(const std::string& path) = 0;
    /// `pixels` has the top row first.
    virtual void UpdateTexture(TextureId texture, const PixelBox& box, std::span<const Pixel> pixels) = 0;
    virtual void ReleaseTexture(TextureId texture) = 0;

    /// Starts a picture of that size, all in one colour.
    virtual void BeginFrame(int width, int height, Pixel clear) = 0;
    /// One draw call: triangles, three indices each.
    virtual void Draw(TextureId texture, EBlend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    virtual void EndFrame() = 0;
};

} // namespace Loom
