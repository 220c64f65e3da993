#pragma once

#include "core/TypeId.h"
#include "engine/Assets/Asset.h"
#include "engine/Assets/DataNode.h"

#include <map>
#include <memory>
#include <vector>

namespace Loom {

class Engine;

/// Finds, loads and owns the assets. Each is loaded once, on first request; see Read.h for how to ask for one.
class AssetStore {
public:
    using Maker = std::unique_ptr<AssetBase> (*)(const DataNode& node);

    AssetStore(Engine& engine, std::vector<std::string> dirs);
    ~AssetStore();

    Engine& GetEngine() const { return _engine; }

    /// The full path of a file given relative to the assets, when there is such a file.
    std::optional<std::string> FindPath(std::string_view relativePath) const;
    /// The names of the JSON files at any depth below `folder`, relative to it and without ending, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// The JSON file `name` (no ending), with each of its objects merged over what its "$base" names.
    const DataFile& File(const std::string& name);
    /// The root of that file.
    DataNode Data(const std::string& name) { return DataNode(File(name), *this); }
    /// The data of the asset called `name` in `folder`. A missing one is blamed on `referrer`, when given.
    DataNode Locate(std::string_view folder, const std::string& name, const DataNode* referrer);

    /// The asset of `type` made from that data.
    const AssetBase& Get(Core::TypeId type, std::string_view folder, const std::string& name, Maker make,
                         const DataNode* referrer);
    /// The asset of `type` that is written out at `node`.
    const AssetBase& GetInPlace(Core::TypeId type, const DataNode& node, Maker make);

private:
    struct Entry {
        Core::TypeId Type;
        /// Empty while the asset is being made.
        std::unique_ptr<AssetBase> Made;
    };

    const AssetBase& GetAt(Core::TypeId type, const DataNode& node, const std::string* name, Maker make);

    Engine& _engine;
    std::vector<std::string> _dirs;
    /// An entry is empty while its base is being loaded.
    std::map<std::string, std::unique_ptr<DataFile>> _files;
    std::multimap<const void*, Entry> _assets;
};

} // namespace Loom
