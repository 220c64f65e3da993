#include "quorsaves/QuorSaveLoad.h"

#include "engine/Engine.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/Preferences.h"
#include "engine/Platform/Serializer.h"
#include "quorsaves/QuorSavesHelper.h"

namespace QuorSaves {

QuorSaveLoad::QuorSaveLoad(Loom::Engine& engine) : _engine(engine), _baseDirPath(QuorSavesHelper::GetPath(engine)) {}

void QuorSaveLoad::SetTarget(const QuorSaveTarget& target) {
    std::string folder = _baseDirPath + '/' + target.FolderName.value_or(SavesFolderName);
    if (target.SubFolderName)
        folder += '/' + *target.SubFolderName;
    Loom::CreateFolder(folder);
    _currMainFilePath = folder + '/' + target.FileName;
    _currBackupFilePath = folder + "/b_" + target.FileName;
}

ELoadResult QuorSaveLoad::TryLoad(const Decoder& decode, std::string& log) const {
    const auto attempt = [&](std::string_view name, const std::string& path) {
        const bool exists = Loom::FileExists(path);
        log += fmt::format("{}{}; ", exists ? "" : "no ", name);
        return exists && TryLoadFile(path, decode, log);
    };

    if (IsMainExist() && IsBackupExist() && IsBackupNewer()) {
        if (attempt("backup newer", _currBackupFilePath))
            return ELoadResult::BackupNewerLoaded;
        if (attempt("main", _currMainFilePath))
            return ELoadResult::BackupNewerFailedMainLoaded;
    } else {
        if (attempt("main", _currMainFilePath))
            return ELoadResult::MainLoaded;
        if (attempt("backup", _currBackupFilePath))
            return ELoadResult::MainFailedBackupLoaded;
    }
    if (!ShouldAnySaveExist())
        return ELoadResult::NoSaves;
    log += "saves lost";
    return ELoadResult::MainFailedBackupFailed;
}

bool QuorSaveLoad::TryLoadFile(const std::string& filePath, const Decoder& decode, std::string& log) {
    try {
        const bool hasModel = decode(Loom::ReadFile(filePath, Loom::MaxSerializedBytes));
        log += hasModel ? "success; " : "null; ";
        return hasModel;
    } catch (const std::exception& error) {
        log += fmt::format("fail: {}; ", error.what());
        return false;
    }
}

bool QuorSaveLoad::TrySaveMain(const Encoder& encode, std::string& log) {
    return TrySaveFile(_currMainFilePath, encode, log);
}

bool QuorSaveLoad::TrySaveBackup(const Encoder& encode, std::string& log) {
    return TrySaveFile(_currBackupFilePath, encode, log);
}

bool QuorSaveLoad::TrySaveFile(const std::string& filePath, const Encoder& encode, std::string& log) {
    try {
        Loom::ReplaceFile(filePath, encode());
    } catch (const std::exception& error) {
        log += fmt::format("fail: {};", error.what());
        _engine.SetSaveFailure(error.what());
        return false;
    }
    _engine.SetSaveFailure(std::nullopt);
    _engine.Prefs().SetInt(PpSaveFileCreated, 1);
    log += "success;";
    return true;
}

bool QuorSaveLoad::ShouldAnySaveExist() const {
    return _engine.Prefs().GetInt(PpSaveFileCreated) == 1;
}

bool QuorSaveLoad::IsMainExist() const {
    return Loom::FileExists(_currMainFilePath);
}

bool QuorSaveLoad::IsBackupExist() const {
    return Loom::FileExists(_currBackupFilePath);
}

bool QuorSaveLoad::IsBackupNewer() const {
    return Loom::LastWriteTime(_currBackupFilePath) > Loom::LastWriteTime(_currMainFilePath);
}

} // namespace QuorSaves
