#pragma once

#include "Game/Scripts/Globals/EBalanceVer.h"
#include "Game/Scripts/Models/ModelGame.h"
#include "quorsaves/QuorSaveModel.h"

namespace Game {

struct ModelGameStats {
    float SecsInGameFromInstall = 0;
    /// Play time and time away together.
    float SecsInRealFromInstall = 0;
    float SecsInGameFromWaveStart = 0;
    float EarnedMsFromWaveStart = 0;

    CORE_FIELDS(ModelGameStats, SecsInGameFromInstall, SecsInRealFromInstall, SecsInGameFromWaveStart,
                EarnedMsFromWaveStart)
};

/// Everything in the save file.
struct ModelsCtx : QuorSaves::IQuorSaveModel {
    /// The app's version at the last start.
    std::optional<std::string> GameVer;
    EBalanceVer BalanceVer = EBalanceVer::Unknown;
    /// Without it, a new game starts.
    std::optional<ModelGame> Game;
    std::optional<ModelGameStats> Stats;

    /// Puts an empty record in place of each missing one, so that from then on all of them are present.
    void FixNulls();

    CORE_FIELDS(ModelsCtx, GameVer, BalanceVer, Game, Stats)
};

} // namespace Game
