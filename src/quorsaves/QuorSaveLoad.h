#pragma once

#include "quorsaves/QuorSaveModel.h"

#include <functional>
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
    ELoadResult TryLoad(const Decoder& decode, std::string& log) const;
    /// A write that fails leaves the former file whole.
    bool TrySaveMain(const Encoder& encode, std::string& log);
    bool TrySaveBackup(const Encoder& encode, std::string& log);

    /// Whether this installation has ever written a save.
    bool ShouldAnySaveExist() const;
    bool IsMainExist() const;
    bool IsBackupExist() const;
    /// Both files must exist.
    bool IsBackupNewer() const;

private:
    static bool TryLoadFile(const std::string& filePath, const Decoder& decode, std::string& log);
    bool TrySaveFile(const std::string& filePath, const Encoder& encode, std::string& log);

    Loom::Engine& _engine;
    std::string _baseDirPath;
    std::string _currMainFilePath;
    std::string _currBackupFilePath;
};

} // namespace QuorSaves
