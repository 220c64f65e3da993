#pragma once

// Simulated ad networks: they log each step, always succeed and never pay.

#include "engine/Tasks/Task.h"
#include "modules/Ads/AdProviders.h"
#include "modules/Ads/AdsManagerConfig.h"

namespace Loom {
class TaskScheduler;
}

namespace PelluxModules {

class RvIntAdProviderDummy final : public RvIntAdProviderBase {
public:
    RvIntAdProviderDummy(Loom::TaskScheduler& tasks, const AdsManagerConfig& config);

    void Init() override;
    bool TryStartShowRewarded() override;
    /// Works only while the ad is still loading.
    bool TryStopShowRewarded() override;
    bool TryShowInterstitialIfLoaded() override { return TryStartShowInterstitial(); }
    bool TryStartShowInterstitial() override;

private:
    Loom::Task<> AsyncShowRewarded();
    Loom::Task<> AsyncShowInterstitial();

    Loom::TaskScheduler& _tasks;
    /// The rewarded ad, until it has loaded.
    Loom::TaskHandle _loading;
    int _processTimeMillisec;
};

class AudioAdProviderDummy final : public AudioAdProviderBase {
public:
    void Init() override;
    bool TryPlayAudioAd() override;
    bool IsAudioAdReady() override;
    void SetIsPaused(bool isPaused) override;
    void CloseAd() override;
};

class OfferWallProviderDummy final : public OfferWallProviderBase {
public:
    void Init() override;
    void ShowOfferWall() override;
    bool IsAnyOfferWallRewardReady() override;
    int PopOfferWallReward() override;
};

} // namespace PelluxModules
