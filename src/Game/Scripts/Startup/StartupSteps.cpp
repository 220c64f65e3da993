/*
 * Carries out the start-up steps one by one: logging, a one-frame pause, culture and tester
 * detection, analytics, the network clock and crash-report keys. The logger step routes module
 * messages and errors to the crash reports, so messages of later steps reach them too. Analytics
 * needs the launch info and the stamped model from the save loading, and the crash-report step
 * needs the culture and analytics managers built before it. Steps that wait are coroutines and map
 * their own progress into the range they are given.
 */
#include "Game/Scripts/Startup/StartupSteps.h"

#include "Game/Scripts/Globals/Analytics/AnalyticsManager.h"
#include "Game/Scripts/Globals/Logging.h"
#include "Game/Scripts/Startup/SavesSetup.h"
#include "engine/Engine.h"
#include "engine/Tasks/TaskScheduler.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Cultures/CulturesManager.h"
#include "modules/Offline/OfflineManager.h"
#include "modules/TesterDetection/TesterDetector.h"

#include <fmt/core.h>

namespace Game {

using namespace PelluxModules;
using QuorDebugConsole::ELogType;
using QuorDebugConsole::LogItem;

namespace {

constexpr float CultureTimeoutSecs = 3;
constexpr float TesterTimeoutSecs = 1;
constexpr std::string_view UnknownKeyValue = "undef";

/// Turns a step's own progress, from 0 to 1, into its slice of the whole.
ProgressCallback Slice(float from, float to, ProgressCallback whole) {
    // Captures by copy, because the callback outlives this call. With a range of 0.2 to 0.6, a
    // progress of 0.5 reports 0.4, and 1.5 is clamped and reports 0.6.
    return [=](float progress) { whole(Lerp(from, to, Clamp01(progress))); };
}

// Polls for the analytics id, as it may not be there yet at start-up. It waits 0.1 s before each
// of at most 100 checks, so after about 10 s it gives up and the key becomes "undef". The shared
// pointer is taken by value, so the coroutine holds its own share across the waits.
Task<> AsyncSetCrashlyticsKeyDtdId(std::shared_ptr<ICrashReportSdk> crashReports, const AnalyticsManager& analytics) {
    constexpr double intervalSecs = 0.1;
    constexpr int maxChecks = 100;

    std::optional<std::string> id;
    for (int check = 0; check < maxChecks && !id; ++check) {
        co_await Delay(intervalSecs);
        id = analytics.GetDtdUserId();
    }
    crashReports->SetCustomKey("dtd_id", id ? *id : UnknownKeyValue);
}

} // namespace

void GameStartupLogger::Do(Engine& engine, const Sdks& sdks, const LoggerSettings& loggerSettings,
                           const ModulesSettings& modulesSettings) {
    QuorLogger::Init(engine, {.MinimalLogType = loggerSettings.MinimalLogType,
                              .IsWriteIntoFile = loggerSettings.IsWriteIntoFile,
                              .WriteIntoFileInterval = loggerSettings.WriteIntoFileInterval,
                              .CustomListenersCount = 1,
                              .UseEngineConsoleLevels = engine.Device().IsEditor});
    // Index 0 is the one custom slot requested in Init above, so the logger has to be initialised
    // first. The lambda holds its own share of the crash reporter.
    QuorLogger::SetCustomListener(0, [crashReports = sdks.CrashReports](const LogItem& log) {
        // An error is sent twice: as an exception of its own, and below as a line in the running
        // log like every other message.
        if (log.Type == ELogType::Error)
            crashReports->LogException(fmt::format("[{}] {}", log.Tag, log.Msg));
        crashReports->Log(fmt::format("[{}][{}] {}", EnumName(log.Type), log.Tag, log.Msg));
    });
    sdks.CrashReports->SetReportUncaughtExceptionsAsFatal(true);

    // The modules have their own level, apart from the game logger's minimal type. Dummy messages
    // have no counterpart there and arrive as info.
    ModulesLogger::Init(modulesSettings.ModulesLogLevel);
    ModulesLogger::EvVerbose.Subscribe(&QuorLogger::Verb<ELogTag>);
    ModulesLogger::EvLogInfo.Subscribe(&QuorLogger::Info<ELogTag>);
    ModulesLogger::EvLogWarning.Subscribe(&QuorLogger::Warn<ELogTag>);
    ModulesLogger::EvLogError.Subscribe(&QuorLogger::Err<ELogTag>);
    ModulesLogger::EvLogDummy.Subscribe(&QuorLogger::Info<ELogTag>);
}

Task<> GameStartupGdpr::Do(float, float, ProgressCallback) {
    co_await NextFrame();
}

Task<std::unique_ptr<CulturesManager>> GameStartupCulture::Do(Engine& engine, float progressFrom, float progressTo,
                                                              ProgressCallback cbProgress) {
    auto manager = std::make_unique<CulturesManager>(engine);
    const ProgressCallback slice = Slice(progressFrom, progressTo, cbProgress);
    manager->BeginDetection(CultureTimeoutSecs);
    // The manager stays owned by this coroutine during the wait and passes to the caller only once
    // detection has ended.
    co_await manager->WaitDetectionEndAsync(slice);
    co_return manager;
}

Task<bool> GameStartupTester::Do(Engine& engine, bool isForceTester, float progressFrom, float progressTo,
                                 ProgressCallback cbProgress) {
    TesterDetector detector(engine);
    const ProgressCallback slice = Slice(progressFrom, progressTo, cbProgress);
    detector.BeginDetection(isForceTester, TesterTimeoutSecs);
    co_await detector.WaitDetectionEndAsync(slice);
    // Any status other than Tester, whatever the reason, counts as an ordinary player.
    co_return detector.Status() == ETesterStatus::Tester;
}

std::unique_ptr<AnalyticsManager> GameStartupAnalytics::Do(Engine& engine, const Sdks& sdks,
                                                           const ModulesSettings& settings, bool isTester,
                                                           const LaunchInfo& launch, const ModelsCtx& model) {
    sdks.Social->Init();

    auto manager = std::make_unique<AnalyticsManager>(engine, sdks);
    // Initialisation and version come before the first event below.
    manager->Init({.IsTester = isTester,
                   .IsDummyOn = settings.IsAnalyticsDummyOn,
                   .IsDtdOn = settings.IsAnalyticsProduction,
                   .DtdLogLevel = settings.DtdLogLevel,
                   .DtdAppKey = settings.DtdAppKey});
    // Throws when the model has no version; LoadOrCreateModel stamps one on each model it returns.
    const std::string& gameVer = model.GameVer.value();
    manager->SetVersion(gameVer, model.BalanceVer);

    // A new game sends both events, FirstLaunch and then Launch.
    if (launch.IsNewGame)
        manager->LogGameAction(AnalyticsManager::EGameAction::FirstLaunch);
    manager->LogGameAction(AnalyticsManager::EGameAction::Launch);
    // An empty previous version differs from any string, so a launch without one is logged as an
    // update too.
    if (launch.PrevGameVer != gameVer)
        manager->LogGameUpdate(launch.PrevGameVer, gameVer);
    if (launch.PrevBalanceVer != model.BalanceVer)
        manager->LogGameBalanceUpdate(launch.PrevBalanceVer, model.BalanceVer);
    if (launch.IsSavesLost) {
        manager->SetSavesLost();
        manager->LogSavesLost(std::string(EnumName(launch.LoadResult)));
    }
    return manager;
}

std::unique_ptr<OfflineManager> GameStartupOffline::Do(Engine& engine, const ModulesSettings& settings) {
    auto manager = std::make_unique<OfflineManager>(engine);
    // The fallback takes both the editor and the setting; on a device the setting has no effect.
    manager->Init(engine.Device().IsEditor && settings.UseOfflineManagerFallbackInEditor,
                  OfflineManager::DefaultRetryIntervalMs, OfflineManager::DefaultOfflineSafeIntervalSecs);
    return manager;
}

void GameStartupCrashlytics::Do(Engine& engine, const Sdks& sdks, const CulturesManager& culturesManager,
                                const AnalyticsManager& analyticsManager) {
    const std::string_view lang = culturesManager.Lang();
    sdks.CrashReports->SetCustomKey("game_lang", lang.empty() ? UnknownKeyValue : lang);
    // Runs in the background, so the start-up doesn't wait for the id.
    engine.Tasks().Start(analyticsManager, AsyncSetCrashlyticsKeyDtdId(sdks.CrashReports, analyticsManager));
}

} // namespace Game
