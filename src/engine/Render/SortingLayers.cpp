/*
 * Turns layer names into ids: the position in the list plus an offset that puts the default layer
 * at 0. An unknown name fails on the data node when it was read from data, and throws a KeyError
 * when code asked for it.
 */
#include "engine/Render/SortingLayers.h"

#include "engine/Assets/Read.h"
#include "engine/Render/SortingLayer.h"

#include <algorithm>

namespace Loom {
namespace {

std::string NoSuchLayer(std::string_view name) {
    return fmt::format("there is no sorting layer \"{}\"", name);
}

} // namespace

const SortingLayers& SortingLayers::Of(AssetStore& assets) {
    return *LoadAsset<SortingLayers>(assets, "sorting_layers");
}

std::optional<int> SortingLayers::Find(std::string_view name) const {
    const auto found = std::ranges::find(_layers, name);
    if (found == _layers.end())
        return std::nullopt;
    return _firstId + static_cast<int>(found - _layers.begin());
}

bool SortingLayers::IsYSorted(int id) const {
    return std::ranges::find(_ySortedIds, id) != _ySortedIds.end();
}

void SortingLayers::AfterRead(const DataNode& node) {
    const auto idOf = [&](const std::string& name) {
        const auto id = Find(name);
        if (!id)
            node.Fail(NoSuchLayer(name));
        return *id;
    };
    // Find adds _firstId, which must still be 0 here. With back, main and front, and main as
    // default, idOf gives 1, so _firstId becomes -1 and the ids -1, 0 and 1.
    _firstId = -idOf(_default);
    for (const std::string& name : _ySorted)
        _ySortedIds.push_back(idOf(name));
}

SortingLayer SortingLayer::Named(AssetStore& assets, std::string_view name) {
    const auto id = SortingLayers::Of(assets).Find(name);
    if (!id)
        throw Core::KeyError(NoSuchLayer(name));
    return *id;
}

void SortingLayer::ReadFrom(const DataNode& node) {
    const auto id = SortingLayers::Of(node.Assets()).Find(node.AsString());
    if (!id)
        node.Fail(NoSuchLayer(node.AsString()));
    Id = *id;
}

} // namespace Loom
