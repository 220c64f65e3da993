/*
 * Reads and writes whole files, and keeps an output folder in step with a set of names. Put and
 * Claim both record a name, and RemoveTheRest deletes the files whose names were not recorded, so
 * it has to come after them.
 */
#include "Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Baker {

std::string ReadFile(const fs::path& path) {
    std::string content(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    return content;
}

void WriteFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    // The thread's id keeps two writers from sharing a temporary, and lying in the same folder
    // lets the rename swap the finished file in at one stroke.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    // Without the flush, a failure to write the buffered end would go unseen and the rename would
    // go ahead.
    if (!std::ofstream(temporary, std::ios::binary).write(content.data(), std::ssize(content)).flush())
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    fs::rename(temporary, path);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(folder));
    std::ranges::sort(names);
    return names;
}

std::string Fingerprint(std::string_view content) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(content));
}

void OutputFolder::Put(const fs::path& name, std::string_view content) {
    const fs::path path = Claim(name);
    if (!fs::exists(path) || ReadFile(path) != content)
        WriteFile(path, content);
}

fs::path OutputFolder::Claim(const fs::path& name) {
    _names.insert(name);
    return _root / name;
}

void OutputFolder::RemoveTheRest() const {
    // ListFiles returns a finished list, so removing files doesn't disturb the walk. Emptied
    // folders stay.
    for (const fs::path& name : ListFiles(_root))
        if (!_names.contains(name))
            fs::remove(_root / name);
}

} // namespace Baker
