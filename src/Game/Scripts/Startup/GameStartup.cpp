/*
 * Drives the launch as one coroutine that is started in OnCreate and gives way at its co_awaits,
 * while OnUpdate and OnAppPause return early until _isInited is set. Several steps fill a field of
 * GameCtx that later ones read, so their order matters: cultures before the language, the tester
 * flag and the models before analytics, and InitEcs after all of them. From then on a frame runs
 * the ECS once, and a pause has its state written to the models before they are saved.
 */
#include "Game/Scripts/Startup/GameStartup.h"

#include "Game/Scripts/Globals/Analytics/AnalyticsManager.h"
#include "Game/Scripts/Globals/Debugging/BugCatcher.h"
#include "Game/Scripts/Startup/GameCtx.h"
#include "Game/Scripts/Startup/LangSetup.h"
#include "Game/Scripts/Startup/QaSetup.h"
#include "Game/Scripts/Startup/QuorCtx.h"
#include "Game/Scripts/Startup/SaveCheck.h"
#include "Game/Scripts/Startup/SavesSetup.h"
#include "Game/Scripts/Startup/StartupSteps.h"
#include "Game/Scripts/UI/Splashes/UiLoadingSplash.h"
#include "Game/Scripts/UI/Splashes/UiPrivacyPolicySplash.h"
#include "Game/Scripts/UI/UiCtx.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tasks/TaskScheduler.h"
#include "modules/Cultures/CulturesManager.h"
#include "modules/Offline/OfflineManager.h"
#include "modules/Sdks/JournalSdks.h"
#include "quorsaves/QuorSaver.h"
#include "uikit/Display/DisplayHandler.h"

namespace Game {

LOOM_COMPONENT(GameStartup)

void GameStartup::AfterRead(const DataNode& node) {
    Read(node.Assets().GetEngine().Settings(), _settings);
}

void GameStartup::OnCreate() {
    GetEngine().Tasks().Start(*this, AsyncStartup());
}

Task<> GameStartup::AsyncStartup() {
    Engine& engine = GetEngine();
    GameCtx& ctx = *_ctx;
    const ModulesSettings& modulesSettings = _settings.ModulesSettings;
    // A waiting step makes its last reports after it has ended: the splash may be further on by then, or gone.
    const PelluxModules::ProgressCallback setProgress = [startup = Ref(*this)](float progress) {
        // Equal values pass, so the opening 0 reaches the splash. Once 0.20 is shown, a late 0.18
        // is dropped and the bar never moves back.
        if (startup && progress >= startup->_progress) {
            startup->_progress = progress;
            startup->_loadingSplash->SetProgress(progress);
        }
    };

    _loadingSplash->Show();
    setProgress(0);
    engine.SetTargetFrameRate(60);
    _bugCatcher->Init(*this);
    const PelluxModules::Sdks sdks = PelluxModules::MakeJournalSdks(engine);
    GameStartupLogger::Do(engine, sdks, _settings.LoggerSettings, modulesSettings);
    setProgress(0.05f);

    co_await ctx.DisplayHandler().CrInit();
    setProgress(0.10f);
    co_await GameStartupGdpr::Do(0.10f, 0.15f, setProgress);
    setProgress(0.15f);
    ctx._culturesManager = co_await GameStartupCulture::Do(engine, 0.15f, 0.20f, setProgress);
    setProgress(0.20f);
    // CulturesManager() throws until the step above has stored the manager.
    _langSetup->Setup(ctx.CulturesManager());
    setProgress(0.25f);

    co_await _privacySplash->Show(_settings.Documents);
    setProgress(0.25f);
    ctx._isTester = co_await GameStartupTester::Do(engine, modulesSettings.ForceTester, 0.25f, 0.30f, setProgress);
    setProgress(0.30f);
    setProgress(0.35f);

    ctx._saver = SavesSetup::BuildSaver(engine);
    auto [model, launch] =
        SavesSetup::LoadOrCreateModel(_settings.GameSettings.IsSavesOn, ctx.Saver(), engine.AppVersion());
    // Repairs work on the local model, before the context owns it, so whatever reads ctx.Models()
    // later gets values within range. A new game skips the check against the configs; the
    // statistics are checked in both cases.
    if (!launch.IsNewGame)
        SaveCheck::Repair(model->Game.value(), ctx.Configs(), GetScene());
    SaveCheck::Repair(model->Stats.value());
    ctx._models = std::move(model);
    ctx._isNewGame = launch.IsNewGame;
    ctx._isSkipTutorial = _settings.GameSettings.IsSkipTutorial;

    ctx._analyticsManager =
        GameStartupAnalytics::Do(engine, sdks, modulesSettings, ctx.IsTester(), launch, ctx.Models());
    for (const float progress : {0.40f, 0.45f, 0.50f})
        setProgress(progress);
    ctx._offlineManager = GameStartupOffline::Do(engine, modulesSettings);
    setProgress(0.55f);
    setProgress(0.60f);
    GameStartupCrashlytics::Do(engine, sdks, ctx.CulturesManager(), ctx.AnalyticsManager());
    setProgress(0.65f);

    // The cheats can be registered before the ECS exists, because they look the context up only
    // when one of them is used.
    if (_settings.GameSettings.IsQA)
        _qaSetup->Setup();
    InitEcs();

    // Set only after InitEcs, since the frame and pause handlers use the parts built above without
    // checking for them.
    _isInited = true;
    // The first run, which builds the world, happens behind the splash.
    _loadingSplash->StartDelayedHide(0.1f);
}

void GameStartup::InitEcs() {
    GameCtx& ctx = *_ctx;
    // Must exist before the UI and the world get their views: QuorPools() goes through Quor(),
    // which throws while _quor is empty.
    ctx._quor = std::make_unique<QuorCtx>();
    ctx.Ui().Init(ctx);
    ctx.World().Init(ctx);
    ctx.Quor().Init(ctx, ctx);
    // Only a request: the group is switched in by the next Run(), which OnUpdate calls.
    ctx.Quor().RequestFeaturesGroupSwitchOnNextRun(static_cast<int>(EFeaturesGroupId::Main));
}

void GameStartup::OnUpdate() {
    if (!_isInited)
        return;
    _ctx->Quor().Run();
    // Set after Run() returns, so that a pause can tell a finished first run from one that has not
    // taken place.
    _isFirstRunDone = true;
}

void GameStartup::OnAppPause(bool isPaused) {
    if (!_isInited)
        return;
    if (!isPaused) {
        _ctx->AnalyticsManager().LogGameAction(AnalyticsManager::EGameAction::Resume);
        _ctx->OfflineManager().OnGameResume();
        return;
    }

    _ctx->AnalyticsManager().LogGameAction(AnalyticsManager::EGameAction::Pause);
    _ctx->OfflineManager().OnGamePause();
    // Until the first run is through, the ECS holds only part of the game, and the loaded snapshots are the truth.
    if (_isFirstRunDone)
        _ctx->SaveEcsToModel();
    // Comes after SaveEcsToModel(), whose listeners write the snapshots into these models; the
    // other way round, the file would hold the state of the previous pause.
    _ctx->Saver().SaveMain(_ctx->Models());
}

} // namespace Game
