#pragma once

#include "core/Reflection.h"
#include "engine/Render/IRenderer.h"

namespace Loom {

class AssetStore;
struct Sprite;

/// Where a sprite's pixels are.
struct AtlasFrame {
    int Page = 0;
    /// In texels from the upper left.
    Core::Rect Box;
    /// Where the same box of its white silhouette begins, when it has one.
    std::optional<float> SilhouetteX;

    CORE_FIELDS(AtlasFrame, Page, Box, SilhouetteX)
};

struct AtlasPage {
    std::string File;
    Core::Vector2 Size;

    CORE_FIELDS(AtlasPage, File, Size)
};

/// The sprites as the build baked them at one scale. Page 0 is the shared one, and frame 0 is plain white.
struct AtlasLayout {
    std::vector<AtlasPage> Pages;
    std::vector<AtlasFrame> Frames;

    /// The picture file that holds `page`, or a DataError.
    std::string PathOf(int page, const AssetStore& assets) const;

    CORE_FIELDS(AtlasLayout, Pages, Frames)
};

/// The textures of the scale that suits the screen. A page is loaded when first drawn in sight, and kept as long as any
/// drawable paints from it, in sight or not, so that scrolling back to a part of the scene loads nothing. It is
/// released a while after the last of them has gone, and at once at a change of scale.
class Atlas {
public:
    /// The file of a sprite that has a page to itself, at its authored size.
    static std::string PicturePath(AssetStore& assets, const Sprite& sprite);

    Atlas(AssetStore& assets, IRenderer& renderer, GlyphArea& glyphs);
    ~Atlas();

    /// Picks the scale for a picture of `viewWidth` pixels, and releases what nothing has painted from for a while.
    void BeginFrame(float viewWidth);

    const AtlasFrame& Frame(int index) const;
    /// Tells that a drawable paints from `page` in this picture, whether it shows or not.
    void Hold(int page) { _pages[page].UnheldFrames = 0; }
    Core::Vector2 PageSize(int page) const { return _layout.Pages[page].Size; }
    /// Ready to be drawn from, with every glyph so far.
    TextureId Texture(int page);

private:
    struct Scale {
        std::string Name;
        /// The width of screen at which a texel is a pixel.
        float ScreenWidth = 0;

        CORE_FIELDS(Scale, Name, ScreenWidth)
    };

    struct PageUse {
        TextureId Texture{};
        int UnheldFrames = 0;
    };

    static std::vector<Scale> ReadScales(AssetStore& assets);
    void Release(PageUse& page);
    void UploadGlyphs(const PixelBox& box);

    AssetStore& _assets;
    IRenderer& _renderer;
    GlyphArea& _glyphs;
    /// Smallest first.
    std::vector<Scale> _scales;
    const Scale* _scale = nullptr;
    AtlasLayout _layout;
    std::vector<PageUse> _pages;
    std::vector<Pixel> _upload;
};

} // namespace Loom
