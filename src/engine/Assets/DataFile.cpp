/*
 * Reads a whole file into memory and parses it as JSON, with failures reported as a DataError
 * under the given name.
 */
#include "engine/Assets/DataFile.h"

#include "engine/Assets/DataNode.h"

#include <fstream>
#include <sstream>

namespace Loom {

DataFile DataFile::Load(const std::string& path, std::string name) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw DataError("{}: cannot be opened", name);
    std::ostringstream text;
    // An empty file leaves the text empty, which the parser then rejects.
    text << stream.rdbuf();
    return Parse(text.view(), std::move(name));
}

DataFile DataFile::Parse(std::string_view text, std::string name) {
    // Copying and merging JSON recurse, so its depth is bounded here.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        constexpr int maxDepth = 100;
        if (depth > maxDepth)
            throw DataError("{}: is nested too deeply", name);
        return true;
    };
    try {
        Json root = Json::parse(text, limitDepth);
        // The name is moved only after parsing has succeeded, since the depth check and the
        // handler below still need it.
        return {std::move(name), std::move(root)};
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();
        // Drops the library's bracketed error tag from the message.
        throw DataError("{}: {}", name, what.substr(what.find("] ") + 2));
    }
}

} // namespace Loom
