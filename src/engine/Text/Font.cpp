#include "engine/Text/Font.h"

#include "engine/Assets/AssetStore.h"
#include "engine/Platform/Sdl.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

namespace Loom {
namespace {

using namespace Core;

constexpr std::string_view FontFile = "fonts/Comfortaa-Bold.ttf";
constexpr float MeasuringPixelsPerEm = 1000;

/// Keeps the font library started; it counts its users.
struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0)
            throw Exception("cannot start the font library: {}", TTF_GetError());
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

/// The library opens a file that has lost its last tables, and may then have no glyph at all, and says nothing. So
/// every table that the file lists must lie within it.
void RequireWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    file.seekg(0);
    unsigned char header[12] = {};
    bool isWhole = file.read(reinterpret_cast<char*>(header), sizeof header).good();
    // The number of tables follows the 4-byte version. After the 12-byte header comes a record of 16 bytes for each
    // table: its tag, checksum, place and length.
    const std::uint32_t tables = BigEndian(header + 4, 2);
    for (std::uint32_t i = 0; isWhole && i < tables; ++i) {
        unsigned char table[16];
        isWhole = file.read(reinterpret_cast<char*>(table), sizeof table) &&
                  std::streamoff{BigEndian(table + 8, 4)} + BigEndian(table + 12, 4) <= size;
    }
    if (!isWhole)
        throw DataError("{}: cut short", FontFile);
}

struct GlyphMetrics {
    int Left = 0;
    int Right = 0;
    int Bottom = 0;
    int Top = 0;
    int Advance = 0;
};

} // namespace

/// The font file at one size. Its measures are pixels.
class Font::Face {
public:
    Face(const std::string& path, float pixelsPerEm) {
        _font.reset(TTF_OpenFont(path.c_str(), RoundToInt(pixelsPerEm)));
        if (!_font)
            throw DataError("{}: {}", FontFile, TTF_GetError());
        TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    }

    GlyphMetrics Measure(char32_t code) const {
        GlyphMetrics metrics;
        if (code >= U' ' || code == U'\t')
            TTF_GlyphMetrics32(_font.get(), Provided(code), &metrics.Left, &metrics.Right, &metrics.Bottom,
                               &metrics.Top, &metrics.Advance);
        return metrics;
    }

    /// The library applies the font's pair adjustments only to whole strings, so the pair is measured as one.
    int Kerning(char32_t left, char32_t right) const {
        if (left <= U' ' || right <= U' ')
            return 0;
        // The closing bar kerns with nothing, and keeps an overhanging last character from counting by its ink.
        const Uint16 pair[] = {Provided(left), Provided(right), '|', 0};
        const Uint16 single[] = {Provided(left), '|', 0};
        return WidthOf(pair) - WidthOf(single) - Measure(right).Advance;
    }

    GlyphShape Trace(char32_t code) const {
        const GlyphMetrics ink = Measure(code);
        if (ink.Right <= ink.Left || ink.Top <= ink.Bottom)
            return {};
        const Sdl::Owned<SDL_Surface> picture(
            TTF_RenderGlyph32_Shaded(_font.get(), Provided(code), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!picture)
            return {};

        // The picture is a whole line high and grows around ink that sticks out; its palette index is the coverage.
        const int inkX = std::max(ink.Left, 0);
        const int inkY = std::max(TTF_FontAscent(_font.get()) - ink.Top, 0);
        const int margin = static_cast<int>(GlyphShape::Reach * GlyphShape::PixelsPerEm) + 4;
        const int width = ink.Right - ink.Left + 2 * margin;
        const int height = ink.Top - ink.Bottom + 2 * margin;
        std::vector<float> coverage(static_cast<std::size_t>(width * height));
        for (int y = 0; y < std::min(ink.Top - ink.Bottom, picture->h - inkY); ++y) {
            const Uint8* row = static_cast<const Uint8*>(picture->pixels) + (inkY + y) * picture->pitch + inkX;
            for (int x = 0; x < std::min(ink.Right - ink.Left, picture->w - inkX); ++x)
                coverage[(margin + y) * width + margin + x] = row[x] / 255.f;
        }

        const auto toEms = [](int x, int y) { return Vector2(x, y) / GlyphShape::PixelsPerEm; };
        return {Rect::FromCorners(toEms(ink.Left, ink.Bottom), toEms(ink.Right, ink.Top)),
                toEms(ink.Left - margin, ink.Top + margin), DistanceField(width, height, coverage)};
    }

private:
    int WidthOf(const Uint16* text) const {
        int width = 0;
        TTF_SizeUNICODE(_font.get(), text, &width, nullptr);
        return width;
    }

    Uint16 Provided(char32_t code) const {
        if (code == U'\t')
            return ' ';
        return code <= 0xFFFF && TTF_GlyphIsProvided32(_font.get(), code) ? static_cast<Uint16>(code) : '?';
    }

    FontLibrary _library;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font{nullptr, &TTF_CloseFont};
};

Font::Font(AssetStore& assets) {
    const auto path = assets.FindPath(FontFile);
    if (!path)
        throw DataError("{}: no such file", FontFile);
    // What is no font at all is told in the library's words, before the file is measured.
    _measuringFace = std::make_unique<Face>(*path, MeasuringPixelsPerEm);
    RequireWhole(*path);
    _drawingFace = std::make_unique<Face>(*path, GlyphShape::PixelsPerEm);
}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    if (const auto known = _advances.find(code); known != _advances.end())
        return known->second;
    const float advance = static_cast<float>(_measuringFace->Measure(code).Advance) / MeasuringPixelsPerEm;
    return _advances[code] = advance;
}

float Font::Kerning(char32_t left, char32_t right) {
    const std::uint64_t pair = std::uint64_t{left} << 32 | right;
    if (const auto known = _kernings.find(pair); known != _kernings.end())
        return known->second;
    const float kerning = static_cast<float>(_measuringFace->Kerning(left, right)) / MeasuringPixelsPerEm;
    return _kernings[pair] = kerning;
}

float Font::CapHeight() {
    if (!_capHeight)
        _capHeight = static_cast<float>(_measuringFace->Measure(U'H').Top) / MeasuringPixelsPerEm;
    return *_capHeight;
}

const GlyphShape& Font::Shape(char32_t code) {
    if (const auto known = _shapes.find(code); known != _shapes.end())
        return known->second;
    return _shapes.emplace(code, _drawingFace->Trace(code)).first->second;
}

} // namespace Loom
