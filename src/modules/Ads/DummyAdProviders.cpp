/*
 * Simulates ads without any network. The rewarded and interstitial provider runs each ad as a task
 * on the scheduler: timed waits take the place of loading and showing, and the base class's Invoke
 * functions report the start and the end. The audio and offer-wall providers hold no state and
 * answer at once.
 */
#include "modules/Ads/DummyAdProviders.h"

#include "engine/Tasks/TaskScheduler.h"
#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

// Seconds become whole milliseconds with the fraction dropped: 1.5 gives 1500, 0.0005 gives 0.
RvIntAdProviderDummy::RvIntAdProviderDummy(Loom::TaskScheduler& tasks, const AdsManagerConfig& config)
    : _tasks(tasks), _processTimeMillisec(static_cast<int>(config.DummyProcessTimeSec * 1000)) {}

void RvIntAdProviderDummy::Init() {
    AdsLog.Dummy("[Dummy] Initialized");
}

bool RvIntAdProviderDummy::TryStartShowRewarded() {
    // One that is still loading serves this request too.
    if (!_loading.IsRunning())
        _loading = _tasks.Start(*this, AsyncShowRewarded());
    return true;
}

bool RvIntAdProviderDummy::TryStopShowRewarded() {
    // Read before Stop, because the answer is whether there was a loading ad to stop.
    const bool wasLoading = _loading.IsRunning();
    _loading.Stop();
    return wasLoading;
}

Loom::Task<> RvIntAdProviderDummy::AsyncShowRewarded() {
    constexpr double showSecs = 0.5;
    co_await Loom::Delay(_processTimeMillisec / 1000.);
    // Cleared before the start event, so a handler that calls TryStopShowRewarded already gets
    // false, and a new request from here on starts another ad.
    _loading = {};
    InvokeEvAdBeforeStart(EAdFormat::Rewarded);
    AdsLog.Dummy("[Dummy] rewarded is loaded");
    co_await Loom::Delay(showSecs);
    AdsLog.Dummy("[Dummy] rewarded is shown");
    InvokeEvRewardedAdFinished(true, "");
}

bool RvIntAdProviderDummy::TryStartShowInterstitial() {
    // Raised before the wait, inside the caller's own call, whereas a rewarded ad announces itself
    // only after its wait.
    InvokeEvAdBeforeStart(EAdFormat::Interstitial);
    // The handle is not kept, so this class cannot stop an interstitial once it has started.
    _tasks.Start(*this, AsyncShowInterstitial());
    return true;
}

Loom::Task<> RvIntAdProviderDummy::AsyncShowInterstitial() {
    co_await Loom::Delay(_processTimeMillisec / 1000.);
    AdsLog.Dummy("[Dummy] interstitial is shown");
    InvokeEvInterstitialFinished(false, "");
}

void AudioAdProviderDummy::Init() {
    AdsLog.Dummy("[Dummy] Audio ad is initialized");
}

bool AudioAdProviderDummy::TryPlayAudioAd() {
    InvokeEvAdStarted(EAdFormat::Audio);
    AdsLog.Dummy("[Dummy] Audio ad is shown");
    return true;
}

bool AudioAdProviderDummy::IsAudioAdReady() {
    AdsLog.Dummy("[Dummy] Audio ad Ready");
    return true;
}

void AudioAdProviderDummy::SetIsPaused(bool isPaused) {
    AdsLog.Dummy("[Dummy] Audio ad is paused: {}", isPaused ? "True" : "False");
}

void AudioAdProviderDummy::CloseAd() {
    AdsLog.Dummy("[Dummy] Audio ad canceled");
}

void OfferWallProviderDummy::Init() {
    AdsLog.Dummy("[Dummy] OfferWall ad is initialized");
}

void OfferWallProviderDummy::ShowOfferWall() {
    InvokeEvAdStarted(EAdFormat::OfferWall);
    AdsLog.Dummy("[Dummy] OfferWall ad is shown");
}

bool OfferWallProviderDummy::IsAnyOfferWallRewardReady() {
    AdsLog.Dummy("[Dummy] OfferWall ad reward is ready");
    return true;
}

// Nothing is used up: each call gives 1 and IsAnyOfferWallRewardReady stays true.
int OfferWallProviderDummy::PopOfferWallReward() {
    AdsLog.Dummy("[Dummy] OfferWall ad pop reward");
    return 1;
}

} // namespace PelluxModules
