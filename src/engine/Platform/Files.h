#pragma once

#include "core/Exception.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Loom {

/// What every operation here throws when the system refuses it. The message names the path and the reason.
struct FileError : Core::Exception {
    using Core::Exception::Exception;
};

/// The whole content of a file. One longer than `maxBytes` is refused.
std::string ReadFile(const std::string& path, std::size_t maxBytes);
/// Creates or replaces a file. Should it fail or be cut short, even by a power cut, the former content stays whole.
/// What a kill leaves beside the file is removed by the next `FolderLock` whose files name it.
void ReplaceFile(const std::string& path, std::string_view content);
/// Adds to the end of a file, creating it when missing, and returns its new size.
std::size_t AppendToFile(const std::string& path, std::string_view content);
void RenameFile(const std::string& from, const std::string& to);
/// Gives a file a new name that nothing has yet, a link to nothing included, and syncs the folder, so that the new name
/// lasts. Both names are in one folder.
void MoveFile(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);
/// The names of what a folder holds, in no set order.
std::vector<std::string> FolderNames(const std::string& folder);

/// Whether there is a file, not a folder, at `path`.
bool FileExists(const std::string& path);
/// When a file was last written, in nanoseconds from an arbitrary start.
std::int64_t LastWriteTime(const std::string& path);

/// Makes a folder and those above it, unless they exist.
void CreateFolder(const std::string& path);
/// A lock on a folder that one process at a time can hold. The system lets it go when its process ends, however that
/// ends.
class FolderLock {
public:
    /// Makes the folder, unless it exists, and locks it; none when another process holds it. Once locked, it removes
    /// what writes of `ReplaceFile` to `files`, paths below the folder, left unfinished when their process ended, and
    /// nothing else.
    static std::optional<FolderLock> TryTake(const std::string& folder, std::span<const std::string> files);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

/// Throws where `ReplaceFile` could not write one of `files`, paths below `folder`, with a line that names the folder
/// or the file and the reason. It makes their folders, as the game does, writes, syncs and removes beside each the
/// temporary file that a write makes first, as long as the file, up to the longest that the game keeps, and at least a
/// block, syncs the folder, and looks
/// whether a file already there may be read, through a link, and put out of its place.
void CheckReplaceable(const std::string& folder, std::span<const std::string> files);

/// The absolute path, free of links and dots.
std::string CanonicalPath(const std::string& path);
/// The room left for files in a folder.
std::uint64_t AvailableBytes(const std::string& folder);

} // namespace Loom
