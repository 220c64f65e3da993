/*
 * Holds the authored order of the sorting layers and what AfterRead derives from it, so that ids
 * are valid only once that has run.
 */
#pragma once

#include "engine/Assets/Asset.h"

#include <optional>
#include <vector>

namespace Loom {

class AssetStore;
class DataNode;

/// The list of sorting layers, from back to front.
class SortingLayers final : public AssetBase {
public:
    static constexpr std::string_view Folder = "render";

    static const SortingLayers& Of(AssetStore& assets);

    std::optional<int> Find(std::string_view name) const;
    bool IsYSorted(int id) const;

    void AfterRead(const DataNode& node);

private:
    std::vector<std::string> _layers;
    std::string _default;
    std::vector<std::string> _ySorted;

    // The id of the rearmost layer: 0 or less, as the default layer has id 0.
    int _firstId = 0;
    std::vector<int> _ySortedIds;

    CORE_FIELDS(SortingLayers, _layers, _default, _ySorted)
};

} // namespace Loom
