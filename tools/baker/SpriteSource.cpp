/*
 * Reads size, pivot, border and flash from the root tag of an SVG, and draws the SVG into a PNG.
 * The constructor throws on a bad attribute, so drawing can rely on a whole size from 1 to 4096.
 * Rasterise looks in the cache first, under the hash of the SVG and the percentage, and calls Draw
 * only on a miss. Draw lets librsvg render into a buffer that Cairo borrows, then converts the
 * pixels.
 */
#include "SpriteSource.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

namespace Baker {
namespace {

/// Part of every key: raise it when the same SVG is to give other pixels.
constexpr int RasterVersion = 1;

[[noreturn]] void Fail(const SpriteSource& sprite, std::string_view problem) {
    throw std::runtime_error(fmt::format("sprites/{}.svg: {}", sprite.Name, problem));
}

// Searches the text of the root tag and doesn't parse XML. In width="64" it takes the character
// after the equals sign as the quote, single or double, and returns what stands before the next
// one: 64.
std::optional<std::string> RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = tag.find(opening); at != tag.npos; at = tag.find(opening, at + 1)) {
        const std::string_view rest = tag.substr(at + opening.size());
        // The space before the name keeps "width" from matching inside "stroke-width".
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && !rest.empty())
            return std::string(rest.substr(1, rest.find(rest[0], 1) - 1));
    }
    return std::nullopt;
}

template <std::size_t Count>
std::optional<std::array<double, Count>> RootNumbers(const SpriteSource& sprite, std::string_view name) {
    const auto text = RootAttribute(sprite.Svg, name);
    if (!text)
        return std::nullopt;
    std::istringstream stream(*text);
    std::array<double, Count> numbers{};
    for (double& number : numbers)
        stream >> number;
    // Too few numbers fail the stream, and anything after the last, such as the unit in "64px", is
    // read as a rest: both are errors. Only a missing attribute gives nullopt, which lets the
    // caller pick a default.
    if (std::string rest; !stream || stream >> rest)
        Fail(sprite, fmt::format("{} must be {} number(s), not \"{}\"", name, Count, *text));
    return numbers;
}

int RootLength(const SpriteSource& sprite, std::string_view name) {
    // A missing length counts as 0 and so fails the range test.
    const double length = RootNumbers<1>(sprite, name).value_or(std::array{0.})[0];
    if (length < 1 || length > 4096 || length != std::floor(length))
        Fail(sprite, fmt::format("{} must be a whole number from 1 to 4096", name));
    return static_cast<int>(length);
}

/// Cairo keeps premultiplied ARGB words.
Texel FromCairo(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    const auto channel = [&](int shift) {
        // Undoes the premultiplication, rounded: 64 at alpha 128 becomes (64 * 255 + 64) / 128 =
        // 128. Alpha 0 must not divide.
        return static_cast<std::uint8_t>(alpha ? std::min(((word >> shift & 255) * 255 + alpha / 2) / alpha, 255u) : 0);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap Draw(const SpriteSource& sprite, int percent) {
    Bitmap bitmap(sprite.WidthAt(percent), sprite.HeightAt(percent));
    // Cairo draws straight into these words, so they are declared before the surface and outlive
    // it.
    std::vector<std::uint32_t> words(bitmap.Texels.size());
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.Width, bitmap.Height, bitmap.Width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    // Each axis by itself, so that the picture fills its whole texels and its bounds stay as authored.
    cairo_scale(cairo.get(), 1. * bitmap.Width / sprite.Width, 1. * bitmap.Height / sprite.Height);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.Svg.data()), sprite.Svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, 1. * sprite.Width, 1. * sprite.Height};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
        Fail(sprite, g_strstrip(error->message));

    // Cairo may hold back drawing until the flush, so the words are read only after it.
    cairo_surface_flush(surface.get());
    std::ranges::transform(words, bitmap.Texels.begin(), FromCairo);
    bitmap.Bleed();
    return bitmap;
}

} // namespace

// The key is hashed from the member Svg, as the parameter has been moved from by then. This relies
// on Svg being declared before Key.
SpriteSource::SpriteSource(std::string name, std::string svg)
    : Name(std::move(name)), Svg(std::move(svg)), Key(Fingerprint(std::to_string(RasterVersion) + Svg)) {
    Width = RootLength(*this, "width");
    Height = RootLength(*this, "height");
    // Needs Width and Height to be set, as the default is the middle of the picture.
    Pivot = RootNumbers<2>(*this, "data-pivot").value_or(std::array{Width / 2., Height / 2.});
    Border = RootNumbers<4>(*this, "data-border").value_or(Border);
    CanFlash = RootAttribute(Svg, "data-flash") == "1";
    if (Border[0] + Border[2] > Width || Border[1] + Border[3] > Height)
        Fail(*this, "data-border is larger than the picture");
    if (CanFlash && HasOwnPage())
        Fail(*this, "only a sprite of the shared page can have data-flash");
}

std::string SpriteSource::Rasterise(int percent, const fs::path& cache) const {
    const fs::path path = cache / fmt::format("{}@{}.png", Key, percent);
    if (fs::exists(path))
        return ReadFile(path);
    const std::string png = Draw(*this, percent).ToPng();
    WriteFile(path, png);
    return png;
}

} // namespace Baker
