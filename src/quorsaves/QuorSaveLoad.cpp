#include "quorsaves/QuorSaveLoad.h"

#include "engine/Engine.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/Preferences.h"
#include "engine/Platform/Serializer.h"
#include "quorsaves/QuorSavesHelper.h"

#include <algorithm>
#include <regex>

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

ELoadResult QuorSaveLoad::TryLoad(const Decoder& decode, std::string& log, bool isKeepingUnread) {
    _unreadFilePaths.erase(_currMainFilePath);
    const auto attempt = [&](std::string_view name, const std::string& path) {
        const bool exists = Loom::FileExists(path);
        log += fmt::format("{}{}; ", exists ? "" : "no ", name);
        if (!exists || TryLoadFile(path, decode, log))
            return exists;
        if (path == _currMainFilePath) {
            _unreadFilePaths.insert(path);
            if (isKeepingUnread)
                try {
                    KeepUnread(path, log);
                } catch (const Loom::FileError& error) {
                    log += fmt::format("not kept: {}; ", error.what());
                }
        }
        return false;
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
        // A file no longer there, moved aside or removed, leaves nothing in the way.
        if (_unreadFilePaths.contains(filePath) && !Loom::FileExists(filePath))
            _unreadFilePaths.erase(filePath);
        if (_unreadFilePaths.contains(filePath))
            KeepUnread(filePath, log);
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

void QuorSaveLoad::KeepUnread(const std::string& file, std::string& log) {
    const std::string folder = file.substr(0, file.rfind('/'));
    const std::string name = file.substr(folder.size() + 1);
    // The device's calendar time may be anything. Within these years the stamp has the form that is looked for, and
    // the order of the stamps is that of the times.
    constexpr double lastSecondOfYear9999 = 253'402'300'799;
    std::string stamp = Loom::FormatUtc(std::clamp(_engine.Clock().UnixSeconds(), 0.0, lastSecondOfYear9999));
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });

    // The kept files of this name, by their stamps and numbers: `<file>.unread-<stamp>`, then `-2`, `-3` and on.
    static const std::regex form(R"((\d{8}T\d{6}Z)(?:-([2-9]|[1-9]\d{1,8}))?)");
    const std::string prefix = name + ".unread-";
    std::vector<std::pair<std::string, long long>> kept;
    for (const std::string& other : Loom::FolderNames(folder))
        if (std::smatch parts; other.starts_with(prefix) &&
                               std::regex_match(other.cbegin() + Core::Count(prefix), other.cend(), parts, form))
            kept.emplace_back(parts[1], parts[2].matched ? std::stoll(parts[2]) : 1);
    std::ranges::sort(kept);
    const auto keptName = [&](const std::pair<std::string, long long>& key) {
        return fmt::format("{}/{}.unread-{}{}", folder, name, key.first,
                           key.second == 1 ? "" : fmt::format("-{}", key.second));
    };
    // The names keep the order of the moves, which the pruning below takes for the order of the losses: where the
    // clock has gone back since the latest file kept, the new one takes that file's time, with the next number.
    constexpr long long largestNumber = 999'999'999;
    std::pair<std::string, long long> mine{stamp, 1};
    if (!kept.empty() && mine < kept.back() && kept.back().second < largestNumber)
        mine = {kept.back().first, kept.back().second + 1};
    while (std::ranges::binary_search(kept, mine))
        ++mine.second;
    try {
        Loom::MoveFile(file, keptName(mine));
        log += fmt::format("kept as {}; ", keptName(mine));
    } catch (const Loom::FileError& error) {
        // The rename may be done, and only the sync of the folder failed.
        if (Loom::FileExists(file) || !Loom::FileExists(keptName(mine)))
            throw;
        log += fmt::format("kept as {}, unsynced: {}; ", keptName(mine), error.what());
    }
    _unreadFilePaths.erase(file);

    // A loop of failed loads fills no disk. The first files kept hold the games that were lost first, and are the
    // likeliest to be the player's own: the latest of the others goes.
    while (Core::Count(kept) >= MaxUnreadKept) {
        const std::string removed = keptName(kept.back());
        kept.pop_back();
        try {
            Loom::RemoveFile(removed);
            log += fmt::format("removed {}; ", removed);
        } catch (const Loom::FileError& error) {
            log += fmt::format("{}; ", error.what());
        }
    }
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
