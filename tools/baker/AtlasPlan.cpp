/*
 * Lays out every sprite at one scale on atlas pages, then draws those pages and describes them as
 * JSON. The constructor packs the shared pages first, gives each remaining sprite a page of its
 * own and names the pages last, since a name depends on the finished layout. Compose and ToJson
 * only read that layout, so pixels and boxes agree as long as both use the same Places.
 */
#include "AtlasPlan.h"

#include "engine/Render/GlyphArea.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace Baker {
namespace {

using Loom::GlyphArea;

constexpr int WhiteSize = 4;
constexpr int WhiteY = GlyphArea::Height + AtlasPlan::Padding;
constexpr int ReservedHeight = WhiteY + WhiteSize + AtlasPlan::Padding;

} // namespace

AtlasPlan::AtlasPlan(std::span<const SpriteSource> sprites, int percent) : Percent(percent) {
    for (const SpriteSource& sprite : sprites)
        Places.push_back({&sprite});
    // Shared pages come first, so page 0 is the one with the reserved area even when no sprite
    // shares a page.
    PackSharedPages();
    for (Place& place : Places) {
        if (place.Sprite->HasOwnPage()) {
            place.Page = static_cast<int>(Pages.size());
            Pages.push_back({place.Sprite->WidthAt(Percent), place.Sprite->HeightAt(Percent), false});
        }
    }
    NamePages();
}

void AtlasPlan::PackSharedPages() {
    // The width shrinks with the scale, at 50 percent to 2048, but never below what the glyph area
    // needs. The height limit stays at MaxPageSize.
    const int width = std::max(MaxPageSize * Percent / 100, GlyphArea::Width);
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(Places); ++i) {
        const SpriteSource& sprite = *Places[i].Sprite;
        if (sprite.HasOwnPage())
            continue;
        // A sprite that can flash takes two padded cells side by side. One 10 texels wide asks for
        // (10 + 4) * 2 = 28; placed at 0, it is drawn from X = 2 and its silhouette from 2 + 10 +
        // 4 = 16.
        waiting.push_back({.id = i,
                           .w = (sprite.WidthAt(Percent) + 2 * Padding) * (sprite.CanFlash ? 2 : 1),
                           .h = sprite.HeightAt(Percent) + 2 * Padding});
        // This check also lets the loop below end: whatever passes it fits an empty page, so each
        // page after the first takes at least one sprite.
        if (waiting.back().w > width || waiting.back().h > MaxPageSize)
            throw std::runtime_error(fmt::format("sprites/{}.svg: too large for an atlas page", sprite.Name));
    }

    do {
        stbrp_context packer;
        // With as many nodes as the page is wide, the packer never has to round widths up.
        std::vector<stbrp_node> nodes(width);
        stbrp_init_target(&packer, width, MaxPageSize, nodes.data(), width);
        int height = 0;
        if (Pages.empty()) {
            stbrp_rect reserved{.w = GlyphArea::Width, .h = ReservedHeight};
            // Packed alone into the empty page, the reserved area lands in the upper left corner,
            // where Compose and ToJson expect the white patch.
            stbrp_pack_rects(&packer, &reserved, 1);
            height = ReservedHeight;
        }
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
        for (const stbrp_rect& rect : waiting) {
            if (rect.was_packed) {
                Places[rect.id] = {Places[rect.id].Sprite, static_cast<int>(Pages.size()), rect.x + Padding,
                                   rect.y + Padding};
                // The page is cut to the lowest edge in use, padding included.
                height = std::max(height, rect.y + rect.h);
            }
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
        Pages.push_back({width, height, true});
    } while (!waiting.empty());
}

void AtlasPlan::NamePages() {
    for (int i = 0; i < std::ssize(Pages); ++i) {
        Page& page = Pages[i];
        // Whatever moves or changes a picture must be part of this text, or a stale file would
        // keep its name.
        std::string content = fmt::format("{} {} {}", i == 0 ? ReservedHeight : 0, page.Width, page.Height);
        std::string name = fmt::format("shared{}", i);
        for (const Place& place : Places) {
            if (place.Page != i)
                continue;
            content += fmt::format(" {} {} {}", place.Sprite->Key, place.X, place.Y);
            if (!page.IsShared)
                name = place.Sprite->Name;
        }
        page.File = fmt::format("atlases/{}/{}-{}.png", Percent, name, Fingerprint(content));
    }
}

std::string AtlasPlan::Compose(int page, const fs::path& cache) const {
    // A page of its own holds exactly one sprite at (0, 0) without padding, so the sprite's PNG
    // serves as it is.
    if (!Pages[page].IsShared)
        return std::ranges::find(Places, page, &Place::Page)->Sprite->Rasterise(Percent, cache);

    Bitmap bitmap(Pages[page].Width, Pages[page].Height);
    if (page == 0)
        bitmap.Stamp(Bitmap(WhiteSize, WhiteSize, {255, 255, 255, 255}), Padding, WhiteY, Padding);
    for (const Place& place : Places) {
        if (place.Page != page)
            continue;
        const Bitmap sprite = Bitmap::FromPng(place.Sprite->Rasterise(Percent, cache));
        bitmap.Stamp(sprite, place.X, place.Y, Padding);
        if (place.Sprite->CanFlash)
            bitmap.Stamp(sprite.Silhouette(), SilhouetteX(place), place.Y, Padding);
    }
    return bitmap.ToPng();
}

std::string AtlasPlan::ToJson() const {
    nlohmann::ordered_json atlas;
    for (const Page& page : Pages)
        atlas["Pages"].push_back({{"File", page.File}, {"Size", {page.Width, page.Height}}});
    // The white patch takes frame 0, so the sprite at index i of Places is frame i + 1.
    atlas["Frames"].push_back({{"Page", 0}, {"Box", {Padding, WhiteY, WhiteSize, WhiteSize}}});
    for (const Place& place : Places) {
        const SpriteSource& sprite = *place.Sprite;
        atlas["Frames"].push_back(
            {{"Page", place.Page}, {"Box", {place.X, place.Y, sprite.WidthAt(Percent), sprite.HeightAt(Percent)}}});
        if (sprite.CanFlash)
            atlas["Frames"].back()["SilhouetteX"] = SilhouetteX(place);
    }
    return atlas.dump();
}

} // namespace Baker
