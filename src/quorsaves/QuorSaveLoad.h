#pragma once

#include "quorsaves/QuorSaveModel.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Loom {
class Engine;
}

namespace QuorSaves {

/// Where a save lies below the app's files.
struct QuorSaveTarget {
    /// "saves" when none is given.
    std::optional<std::string> FolderName;
    std::optional<std::string> SubFolderName;
    std::string FileName;
};

/// Reads and writes the main file and the backup of one target. It deals in bytes, and knows no type of model.
class QuorSaveLoad {
public:
    static constexpr std::string_view PpSaveFileCreated = "SaveFileCreated";
    static constexpr const char* SavesFolderName = "saves";

    /// Keeps the model that the bytes hold and tells whether there was one; throws when they are broken.
    using Decoder = std::function<bool(std::string_view bytes)>;
    using Encoder = std::function<std::string()>;

    explicit QuorSaveLoad(Loom::Engine& engine);

    /// Creates the target's folder when it is missing.
    void SetTarget(const QuorSaveTarget& target);

    /// Tries the newer file, then the other. Each of these operations appends what happened to `log`.
    ///
    /// A main file that fails to load is never written over: the player, or whoever helps them, may yet get their game
    /// back from it. It is moved aside, in its folder, as `<file>.unread-<UTC time>`, with `-2`, `-3` and on after the
    /// time where that is taken, and never before the latest one kept: at once where `isKeepingUnread`, else by the
    /// next write of that main file, which fails where the move does. Of the files kept so, the first few stay, and
    /// each new one takes the place of the latest.
    ELoadResult TryLoad(const Decoder& decode, std::string& log, bool isKeepingUnread = false);
    /// A write that fails leaves the former file whole.
    bool TrySaveMain(const Encoder& encode, std::string& log);
    bool TrySaveBackup(const Encoder& encode, std::string& log);

    /// Whether this installation has ever written a save.
    bool ShouldAnySaveExist() const;
    bool IsMainExist() const;
    bool IsBackupExist() const;
    /// Both files must exist.
    bool IsBackupNewer() const;

    /// How many files that failed to load are kept at most, in each folder.
    static constexpr int MaxUnreadKept = 5;

private:
    static bool TryLoadFile(const std::string& filePath, const Decoder& decode, std::string& log);
    bool TrySaveFile(const std::string& filePath, const Encoder& encode, std::string& log);
    /// Moves an unread file aside; throws where it can't.
    void KeepUnread(const std::string& file, std::string& log);

    Loom::Engine& _engine;
    std::string _baseDirPath;
    std::string _currMainFilePath;
    std::string _currBackupFilePath;
    /// The main files, of any target, that failed to load and still lie in their places.
    std::set<std::string> _unreadFilePaths;
};

} // namespace QuorSaves
