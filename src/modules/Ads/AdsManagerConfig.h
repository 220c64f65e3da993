#pragma once

#include "core/Ref.h"
#include "modules/Common/Logs/ELogLevel.h"

#include <string>
#include <vector>

namespace Loom {
class Canvas;
class CanvasRect;
} // namespace Loom

namespace PelluxModules {

struct AdsManagerConfig {
    /// How long the simulated rewarded and interstitial provider takes.
    float DummyProcessTimeSec = 0;
    bool IsInterstitial = false;
    /// Asks for real providers.
    bool IsProduction = false;
    bool IsAudioAd = false;
    bool IsOfferWallAd = false;
    bool IsRewarded = false;

    // The rest is for the providers of real networks; the simulated ones read none of it.
    std::string MaxSdkKey;
    std::string MaxUnitInterstitial;
    std::string MaxUnitRewarded;
    bool MaxIsRewardedInterstitialOn = false;
    ELogLevel MaxLogLevel = ELogLevel::Error;
    std::vector<std::pair<double, std::string>> MaxRevenueAndNamePairsAndroid;
    std::vector<std::pair<double, std::string>> MaxRevenueAndNamePairsIOS;
    std::string PlayOnKey;
    std::string PlayOnIosStoreId;
    Core::Ref<Loom::Canvas> PlayOnElementCanvas;
    Core::Ref<Loom::CanvasRect> PlayOnElementRect;
    ELogLevel PlayOnLogLevel = ELogLevel::Error;
    std::string TapjoyAndroidSdkKey;
    std::string TapjoyIosSdkKey;
    std::string TapjoyPlacementName;
};

} // namespace PelluxModules
