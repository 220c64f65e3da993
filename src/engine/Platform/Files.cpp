#include "engine/Platform/Files.h"

#include "engine/Platform/Serializer.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <regex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Loom {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code reason) {
    throw FileError("cannot {} {}: {}", action, path, reason.message());
}

/// Runs an operation of the standard library that reports through an error code.
template <class Operation>
auto Checked(std::string_view action, const std::string& path, Operation operation) {
    std::error_code error;
    const auto result = operation(error);
    if (error)
        Fail(action, path, error);
    return result;
}

/// Lives within the call that names it, and so keeps a reference to the path: the log appends every few seconds,
/// and a copy would be the one allocation of that write. A path that would not outlive it is refused.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _path(path), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check("open", _descriptor);
    }
    OpenFile(const std::string&& path, int flags) = delete;
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    /// Zero at the end of the file.
    std::size_t Read(char* buffer, std::size_t size) {
        return Check("read", TEMP_FAILURE_RETRY(read(_descriptor, buffer, size)));
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty())
            bytes.remove_prefix(Check("write", TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()))));
    }

    void Sync() { Check("write", fsync(_descriptor)); }
    std::size_t Size() { return Check("measure", lseek(_descriptor, 0, SEEK_END)); }

private:
    std::size_t Check(std::string_view action, ssize_t result) const {
        if (result < 0)
            Fail(action, _path, {errno, std::generic_category()});
        return static_cast<std::size_t>(result);
    }

    const std::string& _path;
    int _descriptor;
};

static_assert(std::is_constructible_v<OpenFile, const std::string&, int>);
static_assert(!std::is_constructible_v<OpenFile, std::string, int>);
static_assert(!std::is_constructible_v<OpenFile, const std::string, int>);

/// Makes a rename or a removal in the folder last.
void SyncFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

/// The number of the latest write of `ReplaceFile`, which names its temporary file.
std::atomic<std::uint64_t> LastWrite = 0;

/// The name under which `ReplaceFile` writes before the new content takes the place of the old.
std::string TemporaryName(const std::string& path, std::uint64_t write) {
    return fmt::format("{}.{}-{}.tmp", path, getpid(), write);
}

/// Whether `name` is one under which `ReplaceFile` wrote `file` and had not yet put it in place:
/// `<file>.<process>-<write>.tmp`, both numbers as it writes them, from 1 and without leading zeros.
bool IsTemporaryNameOf(std::string_view name, std::string_view file) {
    static const std::regex numbers(R"(\.[1-9]\d*-[1-9]\d*\.tmp)");
    return name.starts_with(file) && std::regex_match(name.begin() + file.size(), name.end(), numbers);
}

/// Only the holder of the folder's lock may call it: no write of another process can be under way. Each folder that
/// holds one of the files is read once, and only the temporaries of those files are removed from it: the folder may
/// be one that the player shares with other programs.
void RemoveUnfinishedWrites(const std::string& folder, std::span<const std::string> files) {
    std::map<fs::path, std::vector<std::string>> namesByFolder;
    for (const fs::path file : files)
        namesByFolder[fs::path(folder) / file.parent_path()].push_back(file.filename());
    for (const auto& [where, names] : namesByFolder) {
        std::error_code stop;
        for (auto entry = fs::directory_iterator(where, stop); !stop && entry != fs::end(entry);
             entry.increment(stop)) {
            const std::string name = entry->path().filename();
            std::error_code ignored;
            if (std::ranges::any_of(names, [&](const std::string& file) { return IsTemporaryNameOf(name, file); }) &&
                !entry->is_directory(ignored))
                fs::remove(entry->path(), ignored);
        }
    }
}

/// Whether this process may put another user's file out of its place in a sticky folder.
bool MayMoveAnyonesFiles() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    return syscall(SYS_capget, &header, rights) == 0 && (rights[0].effective & 1u << CAP_FOWNER) != 0;
}

/// Throws where the game could not read `file` or a rename could not put another file in its place, for what the
/// folder's own permission doesn't tell. The game reads it through a link, and a rename replaces the link itself. One
/// that the game can't read it would take for none, and write over. A file that isn't there, or can't be looked at, is
/// left to the write to tell about, and a link to nothing is no file.
void CheckInPlace(const std::string& file, const struct stat& folder) {
    struct statx found {};
    if (statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_UID, &found) != 0)
        return;
    struct stat target {};
    const int unseen = stat(file.c_str(), &target) == 0 ? 0 : errno;
    if (unseen == 0 && S_ISDIR(target.st_mode))
        throw FileError("cannot replace {}: it is a folder", file);
    // A FIFO would keep the game waiting in its opening for a writer, and a device is no file to keep a game in.
    if (unseen == 0 && !S_ISREG(target.st_mode))
        throw FileError("cannot replace {}: it is not a regular file", file);
    // Where a link's file can't be looked at, opening it tells why.
    if (unseen != ENOENT && unseen != ENOTDIR)
        OpenFile(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    constexpr std::uint64_t fixed = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    if (found.stx_attributes & found.stx_attributes_mask & fixed)
        throw FileError("cannot replace {}: it is immutable or append-only", file);
    // In a sticky folder only the owner of a file or of the folder, or one with the right, may move a file.
    if ((folder.st_mode & S_ISVTX) && found.stx_uid != geteuid() && folder.st_uid != geteuid() &&
        !MayMoveAnyonesFiles())
        throw FileError("cannot replace {}: it is another user's, in a sticky folder", file);
}

/// Writes `bytes` in the temporary file of `path` for the write of this number, synced as `ReplaceFile` syncs its own,
/// and removes it. Throws where any of it fails, in a line that names the folder and the reason: some file systems,
/// such as NFS, tell of a full disk only as the file is synced or closed.
void TryWrite(const std::string& path, std::uint64_t number, std::uint64_t bytes) {
    const std::string where = fs::path(path).parent_path();
    const std::string temporary = TemporaryName(path, number);
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        Fail("write in", where, {errno, std::generic_category()});
    static constexpr char zeros[4096] = {};
    int failure = 0;
    while (bytes > 0 && failure == 0) {
        const ssize_t written =
            TEMP_FAILURE_RETRY(write(descriptor, zeros, std::min<std::uint64_t>(bytes, sizeof zeros)));
        if (written < 0)
            failure = errno;
        else
            bytes -= written;
    }
    if (failure == 0 && fsync(descriptor) != 0)
        failure = errno;
    if (close(descriptor) != 0 && failure == 0)
        failure = errno;
    if (unlink(temporary.c_str()) != 0 && failure == 0)
        failure = errno;
    if (failure != 0)
        Fail("write in", where, {failure, std::generic_category()});
}

} // namespace

std::string ReadFile(const std::string& path, std::size_t maxBytes) {
    OpenFile file(path, O_RDONLY);
    std::string content;
    char buffer[16384];
    while (const std::size_t count = file.Read(buffer, sizeof buffer)) {
        content.append(buffer, count);
        if (content.size() > maxBytes)
            Fail("read", path, std::make_error_code(std::errc::file_too_large));
    }
    return content;
}

void ReplaceFile(const std::string& path, std::string_view content) {
    // A name of its own, so that no other write of this process can rename this one's half-written file into place.
    // What a write cut short by a kill left under the same name is no one's: process numbers come round again.
    const std::string temporary = TemporaryName(path, ++LastWrite);
    unlink(temporary.c_str());
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    try {
        file.Write(content);
        file.Sync();
        RenameFile(temporary, path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename itself lasts only once the folder is written.
    const std::string folder = fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path().string();
    SyncFolder(folder);
}

std::size_t AppendToFile(const std::string& path, std::string_view content) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.Write(content);
    return file.Size();
}

void RenameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error)
        Fail("replace", to, error);
}

void MoveFile(const std::string& from, const std::string& to) {
    int failure = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    // Some file systems, NFS among them, can't rename without replacing. There a look comes first: the names that the
    // game moves files to are its own, which no other program makes.
    if (failure == EINVAL || failure == ENOSYS) {
        struct stat taken {};
        failure = lstat(to.c_str(), &taken) == 0 ? EEXIST : rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    if (failure != 0)
        throw FileError("cannot move {} to {}: {}", from, to, std::generic_category().message(failure));
    SyncFolder(fs::path(to).parent_path());
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0)
        Fail("remove", path, {errno, std::generic_category()});
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::end(entry); entry.increment(error))
        names.push_back(entry->path().filename());
    if (error)
        Fail("read", folder, error);
    return names;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::int64_t LastWriteTime(const std::string& path) {
    const auto time = Checked("examine", path, [&](auto& error) { return fs::last_write_time(path, error); });
    return std::chrono::nanoseconds(time.time_since_epoch()).count();
}

void CreateFolder(const std::string& path) {
    Checked("create", path, [&](auto& error) { return fs::create_directories(path, error); });
}

std::optional<FolderLock> FolderLock::TryTake(const std::string& folder, std::span<const std::string> files) {
    CreateFolder(folder);
    const std::string path = folder + "/.lock";
    // Over NFS the lock is one on the whole file, which only a descriptor open for writing can take. A file that may
    // not be written, for its mode, a flag such as immutable, or a read-only mount, still locks for reading, wherever
    // the system allows that. A link could make the file somewhere else. A FIFO would wait for a writer to open: the
    // game never waits at its lock, and refuses any file that is not a regular one; a terminal is not made its own.
    constexpr int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FolderLock lock(open(path.c_str(), O_RDWR | flags, 0666));
    if (lock._descriptor < 0 && errno != ELOOP)
        lock._descriptor = open(path.c_str(), O_RDONLY | flags, 0666);
    if (lock._descriptor < 0)
        Fail("open", path, {errno, std::generic_category()});
    if (struct stat file{}; fstat(lock._descriptor, &file) != 0 || !S_ISREG(file.st_mode))
        throw FileError("cannot lock {}: it is not a regular file", path);
    if (flock(lock._descriptor, LOCK_EX | LOCK_NB) == 0) {
        RemoveUnfinishedWrites(folder, files);
        return lock;
    }
    if (errno == EWOULDBLOCK)
        return std::nullopt;
    Fail("lock", path, {errno, std::generic_category()});
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock::~FolderLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

void CheckReplaceable(const std::string& folder, std::span<const std::string> files) {
    // The number of a write grows as the game plays, and so does the name of its temporary file. This one is as long
    // as the longest, and is no write's: theirs stay far below it. It has the form that the next lock clears away,
    // should a kill come before it is removed.
    constexpr std::uint64_t longestWrite = 10'000'000'000'000'000'000u;
    // An empty file still fits on a disk with no block left, where no byte of a save does. This is a page, the block
    // of most file systems, and more than any keeps within its record of the file. The size of a block that the system
    // tells is, over NFS, that of its transfers, up to a megabyte.
    constexpr std::uint64_t block = 4096;
    for (const fs::path file : files) {
        const fs::path path = fs::path(folder) / file;
        const std::string where = path.parent_path();
        CreateFolder(where);
        // The next write needs room for as much as the file holds, beside it, and never more than the game keeps.
        std::uint64_t bytes = 0;
        if (struct stat inPlace{}; stat(path.c_str(), &inPlace) == 0 && S_ISREG(inPlace.st_mode))
            bytes = std::min<std::uint64_t>(inPlace.st_size, MaxSerializedBytes);
        TryWrite(path, longestWrite + ++LastWrite, std::max(bytes, block));
        // A folder that may be written and entered but not read takes the write, and not the sync of its rename.
        SyncFolder(where);
        if (struct stat folderState{}; stat(where.c_str(), &folderState) == 0)
            CheckInPlace(path, folderState);
    }
}

std::string CanonicalPath(const std::string& path) {
    return Checked("find", path, [&](auto& error) { return fs::canonical(path, error); });
}

std::uint64_t AvailableBytes(const std::string& folder) {
    return Checked("examine", folder, [&](auto& error) { return fs::space(folder, error); }).available;
}

} // namespace Loom
