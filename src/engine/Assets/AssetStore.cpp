/*
 * Finds asset files in a list of directories, loads them once and makes typed assets from their
 * data. Get goes through Locate, which loads the file by way of File, and ends in GetAt, which
 * makes the asset or returns the one it has. Both caches put in an empty entry before the work
 * starts, so a request that comes back to itself is noticed instead of recursing forever.
 */
#include "engine/Assets/AssetStore.h"

#include "engine/Assets/DataFile.h"

#include <filesystem>
#include <set>

namespace Loom {

namespace fs = std::filesystem;

namespace {

/// Replaces every object in `value` that has a "$base" by that base with the object merged over it.
void MergeOverBases(const DataNode& node, Json& value) {
    if (value.is_array())
        for (int i = 0; i < node.Size(); ++i)
            MergeOverBases(node[i], value[i]);
    if (!value.is_object())
        return;
    // Members go first, while the node still refers to this value, which is replaced as a whole
    // below.
    node.ForEachMember([&](const std::string& key, const DataNode& member) { MergeOverBases(member, value[key]); });
    if (const auto base = node.Find("$base")) {
        // A copy, because the base belongs to its own file. Locate loads that file through File,
        // so its own bases are merged already.
        Json merged = *static_cast<const Json*>(node.Assets().Locate("", base->AsString(), &*base).Identity());
        // A base with x 1 and y 2 under an object with y 5 gives x 1 and y 5. A null removes the
        // key, and an array replaces the base's whole array.
        merged.merge_patch(value);
        value = std::move(merged);
    }
}

} // namespace

AssetStore::AssetStore(Engine& engine, std::vector<std::string> dirs) : _engine(engine), _dirs(std::move(dirs)) {}

AssetStore::~AssetStore() = default;

std::optional<std::string> AssetStore::FindPath(std::string_view relativePath) const {
    // The first directory that has the file wins over the later ones.
    for (const std::string& dir : _dirs) {
        const fs::path path = fs::path(dir) / relativePath;
        if (std::error_code error; fs::is_regular_file(path, error))
            return path.string();
    }
    return std::nullopt;
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
    // A name that several directories share is listed once.
    std::set<std::string> names;
    for (const std::string& dir : _dirs) {
        const fs::path root = fs::path(dir) / folder;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error))
            if (entry.path().extension() == ".json")
                names.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return {names.begin(), names.end()};
}

const DataFile& AssetStore::File(const std::string& name) {
    if (const auto known = _files.find(name); known != _files.end()) {
        // The entry is still empty, so this file is being loaded further up the call stack.
        if (!known->second)
            throw DataError("{}.json: is its own base", name);
        return *known->second;
    }

    const std::string fileName = name + ".json";
    const auto path = FindPath(fileName);
    if (!path)
        throw DataError("{}: no such asset", fileName);
    auto file = std::make_unique<DataFile>(DataFile::Load(*path, fileName));

    // The reference survives the loading of bases, which adds entries, because a map doesn't move
    // its elements.
    auto& slot = _files[name];
    try {
        MergeOverBases(DataNode(*file, *this), file->Root);
    } catch (...) {
        // Without this, the next request would take the empty entry for a cycle and hide the real
        // error.
        _files.erase(name);
        throw;
    }
    slot = std::move(file);
    return *slot;
}

DataNode AssetStore::Locate(std::string_view folder, const std::string& name, const DataNode* referrer) {
    const std::size_t hash = name.find('#');
    // The name "bosses#knight" in "skeletons" means the key "knight" in the file
    // "skeletons/bosses". Without a hash the whole name is the file.
    const std::string fileName = (fs::path(folder) / name.substr(0, hash)).string();

    std::optional<DataNode> node;
    if (_files.contains(fileName) || FindPath(fileName + ".json"))
        node = Data(fileName);
    if (node && hash != std::string::npos)
        node = node->Find(name.substr(hash + 1));
    if (!node) {
        const std::string problem =
            fmt::format("there is no \"{}\" in {}", name, folder.empty() ? "the assets" : folder);
        if (referrer)
            referrer->Fail(problem);
        throw DataError(problem);
    }
    return *node;
}

const AssetBase& AssetStore::Get(Core::TypeId type, std::string_view folder, const std::string& name, Maker make,
                                 const DataNode* referrer) {
    return GetAt(type, Locate(folder, name, referrer), &name, make);
}

const AssetBase& AssetStore::GetInPlace(Core::TypeId type, const DataNode& node, Maker make) {
    return GetAt(type, node.WithHolder(nullptr), nullptr, make);
}

const AssetBase& AssetStore::GetAt(Core::TypeId type, const DataNode& node, const std::string* name, Maker make) {
    // Assets are told apart by the address of their data and their type, so two names for the same
    // data share one asset, which keeps the name it was first asked for by.
    for (auto [known, end] = _assets.equal_range(node.Identity()); known != end; ++known) {
        if (known->second.Type != type)
            continue;
        if (!known->second.Made)
            node.Fail("refers to itself");
        return *known->second.Made;
    }

    // Making an asset may add others; the iterator stays valid through that.
    const auto entry = _assets.emplace(node.Identity(), Entry{type, nullptr});
    try {
        entry->second.Made = make(node);
    } catch (...) {
        _assets.erase(entry);
        throw;
    }
    // Set only now, so the asset has no name yet while it is being read.
    entry->second.Made->_assetName = name ? *name : node.Where();
    return *entry->second.Made;
}

} // namespace Loom
