#pragma once

// For the engine's own source files: everyone else reads data through DataNode.

#include <nlohmann/json.hpp>

#include <string>

namespace Loom {

/// Objects keep their keys in authored order.
using Json = nlohmann::ordered_json;

/// A parsed JSON file.
struct DataFile {
    /// What error messages call the file.
    std::string Name;
    Json Root;

    /// Throws a DataError for a file that is missing or is not JSON.
    static DataFile Load(const std::string& path, std::string name);
    /// The same for a text.
    static DataFile Parse(std::string_view text, std::string name);
};

} // namespace Loom
