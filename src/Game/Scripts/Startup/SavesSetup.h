#pragma once

#include "Game/Scripts/Models/ModelsCtx.h"

#include <memory>

namespace Loom {
class Engine;
}
namespace QuorSaves {
class QuorSaver;
}

namespace Game {

/// How this start relates to the previous one.
struct LaunchInfo {
    QuorSaves::ELoadResult LoadResult = QuorSaves::ELoadResult::NoSaves;
    bool IsNewGame = true;
    bool IsSavesLost = false;
    std::optional<std::string> PrevGameVer;
    EBalanceVer PrevBalanceVer = EBalanceVer::Unknown;
};

namespace SavesSetup {

struct Outcome {
    /// Stamped with the running versions, and with every record present.
    std::unique_ptr<ModelsCtx> Model;
    LaunchInfo Launch;
};

/// A saver that reports to the logger.
std::unique_ptr<QuorSaves::QuorSaver> BuildSaver(Engine& engine);
/// Never fails: without a usable save, or with saves off, the model is that of a new game.
Outcome LoadOrCreateModel(bool isSavesOn, QuorSaves::QuorSaver& saver, const std::string& gameVer);

void SetBalanceForNewGame(ModelsCtx& model);
/// Drops a game that was played with an older balance.
void MigrateFromAnyToV1(ModelsCtx& model);

} // namespace SavesSetup
} // namespace Game
