#pragma once

#include "SpriteSource.h"

#include <span>

namespace Baker {

/// Where every sprite goes at one scale. The first page starts with the glyph area and a white patch for plain colour.
struct AtlasPlan {
    static constexpr int MaxPageSize = 4096;
    /// Texels of repeated edge around everything on a shared page.
    static constexpr int Padding = 2;

    /// A sprite's upper left corner. Its silhouette, if it has one, stands to its right.
    struct Place {
        const SpriteSource* Sprite;
        int Page = 0;
        int X = 0;
        int Y = 0;
    };

    struct Page {
        int Width;
        int Height;
        bool IsShared;
        /// Relative to the assets. It changes with the content, so a file of this name is up to date.
        std::string File;
    };

    AtlasPlan(std::span<const SpriteSource> sprites, int percent);

    /// The page as a PNG.
    std::string Compose(int page, const fs::path& cache) const;
    /// What the engine reads. Frame 0 is the white patch, and the sprites follow in the order they were given.
    std::string ToJson() const;

    int Percent;
    std::vector<Place> Places;
    std::vector<Page> Pages;

private:
    void PackSharedPages();
    void NamePages();
    int SilhouetteX(const Place& place) const { return place.X + place.Sprite->WidthAt(Percent) + 2 * Padding; }
};

} // namespace Baker
