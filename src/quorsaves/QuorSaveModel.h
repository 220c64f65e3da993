#pragma once

#include "core/Reflection.h"

namespace QuorSaves {

/// Marks the root record of a save.
struct IQuorSaveModel {};

/// How a load ended.
enum class ELoadResult {
    /// The backup was absent, or not newer.
    MainLoaded,
    BackupNewerLoaded,
    BackupNewerFailedMainLoaded,
    /// The main file was broken or missing.
    MainFailedBackupLoaded,
    /// Nothing was read, although this installation has saved before.
    MainFailedBackupFailed,
    /// Nothing was read, and nothing was expected.
    NoSaves,
};
CORE_ENUM(ELoadResult, MainLoaded, BackupNewerLoaded, BackupNewerFailedMainLoaded, MainFailedBackupLoaded,
          MainFailedBackupFailed, NoSaves)

} // namespace QuorSaves
