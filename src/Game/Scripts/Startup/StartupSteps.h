#pragma once

// The steps by which GameStartup builds the service modules. A step that waits reports its progress to `cbProgress`,
// from `progressFrom` to `progressTo`.

#include "Game/Scripts/Startup/Settings.h"
#include "modules/Common/Progress/ProgressFiller.h"
#include "modules/Sdks/Sdks.h"

namespace PelluxModules {
class AdsManager;
class CulturesManager;
class OfflineManager;
} // namespace PelluxModules

namespace Game {

class AnalyticsManager;
struct LaunchInfo;
struct ModelsCtx;

/// Starts the logger, with the crash reports listening to it and the modules writing into it.
struct GameStartupLogger {
    static void Do(Engine& engine, const PelluxModules::Sdks& sdks, const LoggerSettings& loggerSettings,
                   const ModulesSettings& modulesSettings);
};

/// Holds the place of a data-protection dialog, which the game doesn't need: it takes one frame.
struct GameStartupGdpr {
    static Task<> Do(float progressFrom, float progressTo, PelluxModules::ProgressCallback cbProgress);
};

/// Finds the player's country and language.
struct GameStartupCulture {
    static Task<std::unique_ptr<PelluxModules::CulturesManager>>
    Do(Engine& engine, float progressFrom, float progressTo, PelluxModules::ProgressCallback cbProgress);
};

/// Tells whether the device is a tester's.
struct GameStartupTester {
    static Task<bool> Do(Engine& engine, bool isForceTester, float progressFrom, float progressTo,
                         PelluxModules::ProgressCallback cbProgress);
};

/// Starts the analytics and sends the events of a launch.
struct GameStartupAnalytics {
    static std::unique_ptr<AnalyticsManager> Do(Engine& engine, const PelluxModules::Sdks& sdks,
                                                const ModulesSettings& settings, bool isTester,
                                                const LaunchInfo& launch, const ModelsCtx& model);
};

/// Starts the network clock.
struct GameStartupOffline {
    static std::unique_ptr<PelluxModules::OfflineManager> Do(Engine& engine, const ModulesSettings& settings);
};

/// Gives crash reports the player's language and, once it is known, their analytics id.
struct GameStartupCrashlytics {
    static void Do(Engine& engine, const PelluxModules::Sdks& sdks,
                   const PelluxModules::CulturesManager& culturesManager, const AnalyticsManager& analyticsManager);
};

/// The game shows no ads: this builds no manager, and the start-up leaves it out.
struct GameStartupAds {
    static std::shared_ptr<PelluxModules::AdsManager> Do(const ModulesSettings&, AnalyticsManager&) { return nullptr; }
};

} // namespace Game
