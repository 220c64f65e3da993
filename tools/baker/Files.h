#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Baker {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);
/// Never leaves half a file, even when another baker writes the same one.
void WriteFile(const fs::path& path, std::string_view content);
/// Every file at any depth below `folder`, relative to it, sorted.
std::vector<fs::path> ListFiles(const fs::path& folder);
/// Sixteen hexadecimal digits that stand for `content` in a file name.
std::string Fingerprint(std::string_view content);

/// The folder being baked. It ends up with exactly the files that were named to it.
class OutputFolder {
public:
    explicit OutputFolder(fs::path root) : _root(std::move(root)) {}

    /// Writes the file, unless it has that content already.
    void Put(const fs::path& name, std::string_view content);
    /// Keeps a file that the caller writes, and gives its path.
    fs::path Claim(const fs::path& name);
    void RemoveTheRest() const;

private:
    fs::path _root;
    std::set<fs::path> _names;
};

} // namespace Baker
