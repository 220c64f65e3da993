/*
 * Every load, save or existence check first points the one shared `_saveLoad` at its target, so
 * none depends on where an earlier call left it. The header's templates supply the typed encoder
 * or decoder, and the functions here run it and raise the outcome as a line through `EvLogInfo` or
 * `EvLogError`. Patching is a separate step that follows a load with a model.
 */
#include "quorsaves/QuorSaver.h"

#include "engine/Engine.h"
#include "engine/Platform/Files.h"
#include "quorsaves/QuorSavesHelper.h"

namespace QuorSaves {

ELoadResult QuorSaver::LoadWith(const QuorSaveLoad::Decoder& decode, std::string& log) {
    _saveLoad.SetTarget({.FileName = SaveFileName});
    const ELoadResult result = _saveLoad.TryLoad(decode, log, true);
    // Any outcome that involved the backup goes out as an error, even BackupNewerLoaded, where a
    // model was read.
    const bool isExpected = result == ELoadResult::MainLoaded || result == ELoadResult::NoSaves;
    (isExpected ? EvLogInfo : EvLogError).Raise(fmt::format("load; {}; {}", Core::EnumName(result), log));
    return result;
}

void QuorSaver::LoadRawWith(const QuorSaveTarget& target, const QuorSaveLoad::Decoder& decode) {
    _saveLoad.SetTarget(target);
    std::string log;
    const ELoadResult result = _saveLoad.TryLoad(decode, log);
    // Raised as information whatever the result; the caller sees a failure from the null model.
    EvLogInfo.Raise(fmt::format("load raw; {}; {}", Core::EnumName(result), log));
}

void QuorSaver::Patch(IQuorSaveModel& model, std::string& log) {
    const std::string line = "patch; " + _patcher.ApplyPatches(model);
    // The caller's log gains the patch line, while the event carries that line alone, because
    // LoadWith has already raised the rest.
    log += '\n' + line;
    EvLogInfo.Raise(line);
}

void QuorSaver::Save(Writer write, std::string log, const QuorSaveLoad::Encoder& encode) {
    try {
        _saveLoad.SetTarget({.FileName = SaveFileName});
    } catch (const Loom::FileError& error) {
        // A folder that cannot be made is a failed write like any other: the game plays on with its last save.
        _engine.SetSaveFailure(error.what());
        EvLogError.Raise(fmt::format("{}fail: {};", log, error.what()));
        return;
    }
    // `write` is either TrySaveMain or TrySaveBackup, and `log` already begins with the matching
    // prefix.
    const bool isSaved = (_saveLoad.*write)(encode, log);
    (isSaved ? EvLogInfo : EvLogError).Raise(log);
}

bool QuorSaver::IsSaveExist(const QuorSaveTarget& target) {
    _saveLoad.SetTarget(target);
    return _saveLoad.IsMainExist() || _saveLoad.IsBackupExist();
}

std::optional<float> QuorSaver::TryGetAvailableSpaceMbOnDisk(std::string& error) const {
    try {
        return QuorSavesHelper::GetSpaceMb(_engine);
    } catch (const Core::Exception& failure) {
        // `error` is written only on this path, so a success leaves the caller's string as it was.
        error = fmt::format("{}; {}", failure.what(), failure.Stack());
        return std::nullopt;
    }
}

} // namespace QuorSaves
