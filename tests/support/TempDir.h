#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A new, empty folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return _path; }
    std::string Path(std::string_view relative) const { return _path + '/' + std::string(relative); }

    /// Writes a file, making its folders, and returns its full path.
    std::string Write(std::string_view relative, std::string_view content) const;
    /// The content of a file; empty when there is none.
    std::string Read(std::string_view relative) const;
    /// The names of what a folder holds, in order.
    std::vector<std::string> List(std::string_view relative) const;

private:
    std::string _path;
};

} // namespace Testing
