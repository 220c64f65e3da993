#pragma once

#include <string_view>

namespace Loom {

class AssetStore;
class DataNode;

/// One of the layers of assets/render/sorting_layers.json, written by name in data. It converts to and from its id:
/// a higher id draws in front, and 0 is the default layer.
struct SortingLayer {
    constexpr SortingLayer(int id = 0) : Id(id) {}
    constexpr operator int() const { return Id; }

    /// Throws a KeyError when there is no such layer.
    static SortingLayer Named(AssetStore& assets, std::string_view name);

    void ReadFrom(const DataNode& node);

    int Id;
};

} // namespace Loom
