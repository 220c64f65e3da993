#pragma once

#include "core/Exception.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Loom {

class AssetStore;
class SceneObject;
struct DataFile;

/// A broken asset or setting. The message is one line that names the file and the place in it.
struct DataError : Core::Exception {
    using Core::Exception::Exception;
};

/// A place in a JSON file, cheap to copy. Asking it for what it doesn't hold throws a DataError.
class DataNode {
public:
    /// The root of `file`.
    DataNode(const DataFile& file, AssetStore& assets);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;

    /// The length of an array.
    int Size() const;
    DataNode operator[](int index) const;

    DataNode operator[](std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    /// Visits the members of an object in authored order, but for notes and directives, whose keys begin with "$".
    void ForEachMember(const std::function<void(const std::string& key, const DataNode& value)>& visit) const;

    /// The file and the path in it: "configs/doll.json: /_colorByLvl/2".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    AssetStore& Assets() const { return *_assets; }
    /// The object whose component is being read, which references start from; none outside templates.
    SceneObject* Holder() const { return _holder; }
    DataNode WithHolder(SceneObject* holder) const;
    /// The same for every node that stands for this place.
    const void* Identity() const { return _value; }

private:
    DataNode Inner(const void* value) const;

    const void* _value;
    const DataFile* _file;
    AssetStore* _assets;
    SceneObject* _holder = nullptr;
};

} // namespace Loom
