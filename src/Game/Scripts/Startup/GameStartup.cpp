#include "Game/Scripts/Startup/GameStartup.h"

#include "Game/Scripts/Globals/Debugging/BugCatcher.h"
#include "Game/Scripts/Globals/Logging.h"
#include "Game/Scripts/Startup/GameCtx.h"
#include "Game/Scripts/Startup/QuorCtx.h"
#include "Game/Scripts/Startup/SavesSetup.h"
#include "Game/Scripts/UI/Splashes/UiLoadingSplash.h"
#include "Game/Scripts/UI/Splashes/UiPrivacyPolicySplash.h"
#include "Game/Scripts/UI/UiCtx.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tasks/TaskScheduler.h"
#include "quorsaves/QuorSaver.h"
#include "uikit/Display/DisplayHandler.h"

namespace Game {

LOOM_COMPONENT(GameStartup)

void GameStartup::AfterRead(const DataNode& node) {
    const DataNode settings = node.Assets().GetEngine().Settings();
    Read(settings["GameSettings"], _gameSettings);
    Read(settings["LoggerSettings"], _loggerSettings);
    Read(settings["Documents"], _documents);
}

void GameStartup::OnCreate() {
    GetEngine().Tasks().Start(*this, AsyncStartup());
}

Task<> GameStartup::AsyncStartup() {
    Engine& engine = GetEngine();
    GameCtx& ctx = *_ctx;
    _loadingSplash->Show();
    _loadingSplash->SetProgress(0);
    engine.SetTargetFrameRate(60);
    _bugCatcher->Init(*this);

    QuorLogger::Init(engine, {.MinimalLogType = _loggerSettings.MinimalLogType});
    co_await ctx.DisplayHandler().CrInit();
    co_await _privacySplash->Show(_documents);

    ctx._saver = SavesSetup::BuildSaver(engine);
    auto [model, launch] = SavesSetup::LoadOrCreateModel(_gameSettings.IsSavesOn, *ctx._saver, engine.AppVersion());
    ctx._isNewGame = launch.IsNewGame;
    ctx._isSkipTutorial = _gameSettings.IsSkipTutorial;
    ctx._models = std::move(model);
    InitEcs();

    _isInited = true;
    // The first run, which builds the world, happens behind the splash.
    _loadingSplash->StartDelayedHide(0.1f);
}

void GameStartup::InitEcs() {
    GameCtx& ctx = *_ctx;
    ctx._quor = std::make_unique<QuorCtx>();
    ctx.Ui().Init(ctx);
    ctx.World().Init(ctx);
    ctx.Quor().Init(ctx, ctx);
    ctx.Quor().RequestFeaturesGroupSwitchOnNextRun(static_cast<int>(EFeaturesGroupId::Main));
}

void GameStartup::OnUpdate() {
    if (!_isInited)
        return;
    _ctx->Quor().Run();
    _isFirstRunDone = true;
}

void GameStartup::OnAppPause(bool isPaused) {
    if (!_isInited || !isPaused)
        return;
    // Until the first run is through, the ECS holds only part of the game, and the loaded snapshots are the truth.
    if (_isFirstRunDone)
        _ctx->SaveEcsToModel();
    _ctx->Saver().SaveMain(_ctx->Models());
}

} // namespace Game
