/*
 * Keeps a folder of its own on disk for as long as the object lives, and reads, writes and lists
 * files by paths relative to it.
 */
#include "support/TempDir.h"

#include "core/Exception.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

namespace fs = std::filesystem;

TempDir::TempDir() : _path(fs::temp_directory_path() / "dollforge-XXXXXX") {
    // Replaces the six X in place with characters that make the name unique.
    if (!mkdtemp(_path.data()))
        throw Core::Exception("cannot create {}", _path);
    // As the game names its data folder: the folder of temporary files may be reached through a link.
    _path = fs::canonical(_path);
}

TempDir::~TempDir() {
    // Takes the error instead of an exception, which would end the program if it left a
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempDir::Write(std::string_view relative, std::string_view content) const {
    const fs::path path = Path(relative);
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is written and closed before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string TempDir::Read(std::string_view relative) const {
    std::ostringstream content;
    content << std::ifstream(Path(relative), std::ios::binary).rdbuf();
    return content.str();
}

std::vector<std::string> TempDir::List(std::string_view relative) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Path(relative)))
        names.push_back(entry.path().filename());
    // The file system gives the names in no set order.
    std::ranges::sort(names);
    return names;
}

} // namespace Testing
