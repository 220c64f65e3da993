/*
 * Turns a stored save, or the lack of one, into a model that is ready to play, and notes how this
 * launch differs from the last. LoadOrCreateModel reads the old versions and the missing game
 * before the later steps overwrite or fill them, so the order of its steps matters.
 */
#include "Game/Scripts/Startup/SavesSetup.h"

#include "Game/Scripts/Globals/Logging.h"
#include "quorsaves/QuorSaver.h"

#include <fmt/core.h>

#include <utility>

namespace Game::SavesSetup {

using namespace QuorSaves;

std::unique_ptr<QuorSaver> BuildSaver(Engine& engine) {
    auto saver = std::make_unique<QuorSaver>(engine);
    saver->EvLogInfo.Subscribe([](const std::string& text) { QuorLogger::Info(QA::ELogTag::Saves, text); });
    saver->EvLogError.Subscribe([](const std::string& text) { QuorLogger::Err(QA::ELogTag::Saves, text); });
    return saver;
}

Outcome LoadOrCreateModel(bool isSavesOn, QuorSaver& saver, const std::string& gameVer) {
    auto loaded = isSavesOn ? saver.Load<ModelsCtx>() : QuorLoaded<ModelsCtx>();
    auto model = loaded.Model ? std::move(loaded.Model) : std::make_unique<ModelsCtx>();

    LaunchInfo launch;
    launch.LoadResult = loaded.Result;
    // Only the result decides this, so a save can count as lost even when a model came back with
    // it.
    launch.IsSavesLost = loaded.Result != ELoadResult::MainLoaded && loaded.Result != ELoadResult::NoSaves;
    // Stamps the running version and keeps the old one in a single step; it stays empty when the
    // model had none.
    launch.PrevGameVer = std::exchange(model->GameVer, gameVer);
    launch.PrevBalanceVer = model->BalanceVer;

    if (loaded.Result == ELoadResult::NoSaves)
        SetBalanceForNewGame(*model);
    else
        MigrateFromAnyToV1(*model);
    // Must come after the migration, which may drop the game, and before FixNulls, after which a
    // missing game could no longer be told.
    launch.IsNewGame = !model->Game;
    model->FixNulls();

    QuorLogger::Info(QA::ELogTag::Saves,
                     fmt::format("prev game version: {} -> {}", launch.PrevGameVer.value_or(""), gameVer));
    QuorLogger::Info(QA::ELogTag::Saves, fmt::format("balance version: {} -> {}", EnumText(launch.PrevBalanceVer),
                                                     EnumText(model->BalanceVer)));
    return {std::move(model), launch};
}

void SetBalanceForNewGame(ModelsCtx& model) {
    model.BalanceVer = EBalanceVer::V4Control;
}

void MigrateFromAnyToV1(ModelsCtx& model) {
    // These two balances keep their progress; any other loses game and stats and is moved to
    // V4Support.
    if (model.BalanceVer == EBalanceVer::V4Support || model.BalanceVer == EBalanceVer::V4Control)
        return;
    model.Game.reset();
    model.Stats.reset();
    model.BalanceVer = EBalanceVer::V4Support;
}

} // namespace Game::SavesSetup
