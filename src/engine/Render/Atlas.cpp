/*
 * Keeps the textures of one atlas scale loaded on demand and passes new glyphs on to page 0.
 * `BeginFrame` must come first, since it reads the layout that the other calls index; a frame then
 * names its page, `Hold` keeps that page alive, and `Texture` loads it and brings its glyphs up to
 * date.
 */
#include "engine/Render/Atlas.h"

#include "engine/Assets/Read.h"
#include "engine/Render/Sprite.h"

#include <algorithm>
#include <utility>

namespace Loom {
namespace {

/// Enlarging by this little looks no softer than shrinking the next scale.
constexpr float MaxEnlargement = 1.05f;
/// Keeps what is only hidden for a moment.
constexpr int MaxUnheldFrames = 600;

} // namespace

std::string AtlasLayout::PathOf(int page, const AssetStore& assets) const {
    const std::string& file = Core::At(Pages, page).File;
    const auto path = assets.FindPath(file);
    if (!path)
        throw DataError("{}: no such asset", file);
    return *path;
}

std::string Atlas::PicturePath(AssetStore& assets, const Sprite& sprite) {
    // The scales run from smallest to largest, so the last is the largest.
    const auto layout = ReadAs<AtlasLayout>(assets.Data(ReadScales(assets).back().Name));
    return layout.PathOf(Core::At(layout.Frames, sprite.Frame).Page, assets);
}

Atlas::Atlas(AssetStore& assets, IRenderer& renderer, GlyphArea& glyphs)
    : _assets(assets), _renderer(renderer), _glyphs(glyphs), _scales(ReadScales(assets)) {}

// The renderer must outlive the atlas, which still gives textures back here.
Atlas::~Atlas() {
    for (PageUse& page : _pages)
        Release(page);
}

std::vector<Atlas::Scale> Atlas::ReadScales(AssetStore& assets) {
    const DataNode index = assets.Data("atlases/index");
    // At least one scale is needed by `back()` in `PicturePath` and by `end() - 1` in
    // `BeginFrame`.
    if (index.Size() == 0)
        index.Fail("lists no atlas");
    return ReadAs<std::vector<Scale>>(index);
}

void Atlas::BeginFrame(float viewWidth) {
    // The search leaves out the last scale, so that a view too wide for all the others gets it. A
    // scale for 1000 pixels serves views up to 1050 wide.
    const Scale& scale = *std::find_if(_scales.begin(), _scales.end() - 1, [&](const Scale& candidate) {
        return viewWidth <= candidate.ScreenWidth * MaxEnlargement;
    });
    const bool isNewScale = &scale != _scale;
    // Old textures go before the layout is replaced, as a page number means another picture in the
    // new one.
    for (PageUse& page : _pages)
        if (isNewScale || (page.Texture != TextureId() && ++page.UnheldFrames > MaxUnheldFrames))
            Release(page);
    if (isNewScale) {
        _layout = ReadAs<AtlasLayout>(_assets.Data(scale.Name));
        _pages.resize(_layout.Pages.size());
        _scale = &scale;
    }
}

const AtlasFrame& Atlas::Frame(int index) const {
    const AtlasFrame& frame = Core::At(_layout.Frames, index);
    // Only the check matters here: `Hold`, `PageSize` and `Texture` index by this page without
    // one.
    Core::At(_layout.Pages, frame.Page);
    return frame;
}

TextureId Atlas::Texture(int page) {
    PageUse& use = _pages[page];
    if (use.Texture == TextureId()) {
        use.Texture = _renderer.LoadTexture(_layout.PathOf(page, _assets));
        // A freshly loaded page 0 has none of the glyphs added so far, so one box over the whole
        // used height replaces the pending ones.
        if (page == 0 && _glyphs.UsedHeight() > 0)
            _glyphs._changed = {{0, 0, GlyphArea::Width, _glyphs.UsedHeight()}};
    }
    if (page == 0) {
        for (const PixelBox& box : _glyphs._changed)
            UploadGlyphs(box);
        _glyphs._changed.clear();
    }
    return use.Texture;
}

void Atlas::Release(PageUse& page) {
    // The handle is cleared as it is released, so a second release does nothing.
    if (page.Texture != TextureId())
        _renderer.ReleaseTexture(std::exchange(page.Texture, {}));
}

void Atlas::UploadGlyphs(const PixelBox& box) {
    _upload.clear();
    // Glyphs are white and carry their coverage in the fourth channel, row by row as the box lies
    // in the area.
    for (int y = box.Y; y < box.Y + box.Height; ++y)
        for (int x = box.X; x < box.X + box.Width; ++x)
            _upload.push_back({255, 255, 255, _glyphs._coverage[y * GlyphArea::Width + x]});
    _renderer.UpdateTexture(_pages[0].Texture, box, _upload);
}

} // namespace Loom
