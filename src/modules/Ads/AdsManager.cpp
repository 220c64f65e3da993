/*
 * Puts the ad providers behind one object and keeps them from getting in each other's way. Init
 * creates the configured providers and subscribes to their events; the Try methods then pass
 * requests on, and the events bring the outcome back into the flags and the rewarded result.
 * _isAnyAdShowing is set from EvAdBeforeStart until the ad finishes and blocks new rewarded,
 * interstitial and audio ads. Init must come first, since asking for a missing provider throws.
 */
#include "modules/Ads/AdsManager.h"

#include "core/Exception.h"
#include "engine/Engine.h"
#include "modules/Ads/DummyAdProviders.h"
#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {
namespace {

// Throws both when the provider was never created and when its kind of ad is switched off.
template <class Provider>
Provider& Enabled(const std::unique_ptr<Provider>& provider, EAdFormat format, bool isOn = true) {
    if (!provider || !isOn)
        throw Core::Exception("{} ads are disabled", Core::EnumName(format));
    return *provider;
}

// Audio and offer wall have only dummy providers here, so a production config that asks for either
// makes Init throw.
void RefuseProduction(const AdsManagerConfig& config, EAdFormat format) {
    if (config.IsProduction)
        throw Core::Exception("Production {} ads enabled when there is no appropriate provider",
                              Core::EnumName(format));
}

} // namespace

void AdsManager::Init(const AdsManagerConfig& config) {
    _isRewarded = config.IsRewarded;
    _isInterstitial = config.IsInterstitial;
    InitRvIntProvider(config);

    if (config.IsAudioAd) {
        RefuseProduction(config, EAdFormat::Audio);
        _audioAdProvider = std::make_unique<AudioAdProviderDummy>();
        InitProvider(*_audioAdProvider);
    }
    if (config.IsOfferWallAd) {
        RefuseProduction(config, EAdFormat::OfferWall);
        _offerWallProvider = std::make_unique<OfferWallProviderDummy>();
        // Subscribed before Init, so that nothing raised during it is missed.
        _offerWallProvider->EvAdStarted.Subscribe(
            *this, [this](EAdFormat format) { CloseAudioAdIfAnotherBeforeStart(format); });
        InitProvider(*_offerWallProvider);
    }
}

// The provider is made even if both of its kinds are off; Rewarded and Interstitial check the
// flags on each use.
void AdsManager::InitRvIntProvider(const AdsManagerConfig& config) {
    _adProvider = std::make_unique<RvIntAdProviderDummy>(_engine.Tasks(), config);
    _adProvider->EvAdBeforeStart.Subscribe(*this, [this](EAdFormat format) {
        // Audio is closed and the flag set before the event goes on, so listeners already find
        // other ads blocked.
        CloseAudioAdIfAnotherBeforeStart(format);
        _isAnyAdShowing = true;
        EvAdBeforeStart.Raise(format);
    });
    _adProvider->EvRewardedFinished.Subscribe(*this, [this](bool isSucceed, const std::string& errorMsg) {
        // Stored before OnAdFinished raises its event, so that a listener can read the result at
        // once.
        SetRewardedResult(isSucceed);
        OnAdFinished(EAdFormat::Rewarded, errorMsg);
    });
    _adProvider->EvInterstitialFinished.Subscribe(*this, [this](bool isRewarded, const std::string& errorMsg) {
        // An interstitial that didn't count as rewarded leaves an earlier result untouched.
        if (isRewarded) {
            AdsLog.Info("Interstitial finished as rewarded");
            SetRewardedResult(true);
        }
        OnAdFinished(EAdFormat::Interstitial, errorMsg);
    });
    InitProvider(*_adProvider);
}

void AdsManager::InitProvider(AdProviderBase& provider) {
    provider.EvPaid.Subscribe(*this, [this](const AdInfoPaid& info) { EvPaid.Raise(info); });
    provider.Init();
}

void AdsManager::SetRewardedResult(bool isSucceed) {
    _isRewardedSucceed = isSucceed;
    _isRewardedShowing = false;
}

void AdsManager::OnAdFinished(EAdFormat format, const std::string& errorMsg) {
    _errorMsg = errorMsg;
    // Cleared before the event, so that a listener may start the next ad from its handler.
    _isAnyAdShowing = false;
    EvAdFinished.Raise(format, errorMsg);
}

bool AdsManager::TryStartRewarded() {
    if (_isAnyAdShowing)
        return false;
    RvIntAdProviderBase& provider = Rewarded();
    // Covers the time between the request and EvAdBeforeStart, when _isAnyAdShowing isn't set yet.
    if (_isRewardedShowing) {
        AdsLog.Verbose("Rewarded is already showing");
        return false;
    }
    // Set before the call: if the provider finishes within it, SetRewardedResult clears the flag,
    // and setting it afterwards would leave it on.
    _isRewardedShowing = true;
    AdsLog.Info("Start show rewarded");
    return provider.TryStartShowRewarded();
}

// True means that no rewarded ad is under way any more, also when there was none to stop. It
// stores no result itself.
bool AdsManager::TryStopRewarded() {
    RvIntAdProviderBase& provider = Rewarded();
    if (!_isRewardedShowing) {
        AdsLog.Verbose("Rewarded has been already stopped");
        return true;
    }
    if (!provider.TryStopShowRewarded()) {
        AdsLog.Verbose("Rewarded can't be stopped");
        return false;
    }
    AdsLog.Verbose("Rewarded was stopped");
    _isRewardedShowing = false;
    return true;
}

bool AdsManager::IsRewardedSucceed() const {
    AdsLog.Verbose("{}", IsRewardedResultReady() ? "Rewarded is succeed" : "_isRewardedSucceed is null");
    // No result yet also gives false, so false alone doesn't mean that an ad failed.
    return _isRewardedSucceed.value_or(false);
}

// Leaves _isAnyAdShowing alone, so an ad on the screen still blocks the next one.
void AdsManager::ResetRewardedResult() {
    AdsLog.Verbose("Rewarded result is reset");
    _errorMsg.clear();
    _isRewardedShowing = false;
    _isRewardedSucceed.reset();
}

bool AdsManager::TryStartShowInterstitial() {
    if (_isAnyAdShowing)
        return false;
    RvIntAdProviderBase& provider = Interstitial();
    AdsLog.Info("Start show interstitial");
    return provider.TryStartShowInterstitial();
}

bool AdsManager::TryShowLoadedInterstitial() {
    // While an ad is showing, the provider isn't looked up, so this gives false even where
    // interstitials are disabled.
    return !_isAnyAdShowing && Interstitial().TryShowInterstitialIfLoaded();
}

bool AdsManager::TryPlayAudioAd() {
    // Looked up first, so disabled audio ads throw even while another ad is showing.
    AudioAdProviderBase& provider = Audio();
    if (_isAnyAdShowing)
        return false;
    AdsLog.Info("Play audio ad");
    return provider.TryPlayAudioAd();
}

bool AdsManager::IsAudioAdReady() {
    AudioAdProviderBase& provider = Audio();
    return !_isAnyAdShowing && provider.IsAudioAdReady();
}

void AdsManager::CloseAudioAdIfAnotherBeforeStart(EAdFormat format) {
    // Audio may be disabled, and Audio() would throw then, so the pointer is tested directly.
    if (format != EAdFormat::Audio && _audioAdProvider)
        _audioAdProvider->CloseAd();
}

void AdsManager::ShowOfferWall() {
    OfferWallProviderBase& provider = OfferWall();
    AdsLog.Info("Show offerWall");
    provider.ShowOfferWall();
}

RvIntAdProviderBase& AdsManager::Rewarded() const {
    return Enabled(_adProvider, EAdFormat::Rewarded, _isRewarded);
}

RvIntAdProviderBase& AdsManager::Interstitial() const {
    return Enabled(_adProvider, EAdFormat::Interstitial, _isInterstitial);
}

// Needs no flag of its own: the provider exists only if the config asked for it.
AudioAdProviderBase& AdsManager::Audio() const {
    return Enabled(_audioAdProvider, EAdFormat::Audio);
}

OfferWallProviderBase& AdsManager::OfferWall() const {
    return Enabled(_offerWallProvider, EAdFormat::OfferWall);
}

} // namespace PelluxModules
