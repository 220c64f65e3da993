#pragma once

#include "modules/Ads/AdProviders.h"
#include "modules/Ads/AdsManagerConfig.h"

namespace Loom {
class Engine;
}

namespace PelluxModules {

/// Shows ads, one on screen at a time, and remembers how the last rewarded one ended. Using a format that is switched
/// off throws.
class AdsManager : public Core::Trackable {
public:
    explicit AdsManager(Loom::Engine& engine) : _engine(engine) {}

    /// Builds the providers. Audio and offer-wall ads have no production provider: asking for one throws.
    void Init(const AdsManagerConfig& config);

    bool TryStartRewarded();
    /// Tells whether no rewarded ad is under way any more.
    bool TryStopRewarded();
    bool IsRewardedResultReady() const { return _isRewardedSucceed.has_value(); }
    bool IsRewardedSucceed() const;
    void ResetRewardedResult();

    bool TryStartShowInterstitial();
    bool TryShowLoadedInterstitial();

    bool TryPlayAudioAd();
    bool IsAudioAdReady();
    void SetAudioAdPause(bool isPaused) { Audio().SetIsPaused(isPaused); }
    void CloseAudioAd() { Audio().CloseAd(); }
    void CloseAudioAdIfAnotherBeforeStart(EAdFormat format);

    void ShowOfferWall();
    bool IsAnyOfferWallRewardReady() { return OfferWall().IsAnyOfferWallRewardReady(); }
    int PopOfferWallReward() { return OfferWall().PopOfferWallReward(); }

    /// The error of the last ad that finished; empty after a success.
    const std::string& GetErrorMsg() const { return _errorMsg; }

    Core::Event<const AdInfoPaid&> EvPaid;
    Core::Event<EAdFormat> EvAdBeforeStart;
    /// With the error, which is empty after a success.
    Core::Event<EAdFormat, const std::string&> EvAdFinished;

private:
    void InitRvIntProvider(const AdsManagerConfig& config);
    void InitProvider(AdProviderBase& provider);
    void SetRewardedResult(bool isSucceed);
    void OnAdFinished(EAdFormat format, const std::string& errorMsg);

    // The provider of a format, which must be switched on.
    RvIntAdProviderBase& Rewarded() const;
    RvIntAdProviderBase& Interstitial() const;
    AudioAdProviderBase& Audio() const;
    OfferWallProviderBase& OfferWall() const;

    Loom::Engine& _engine;
    std::unique_ptr<OfferWallProviderBase> _offerWallProvider;
    std::unique_ptr<AudioAdProviderBase> _audioAdProvider;
    std::unique_ptr<RvIntAdProviderBase> _adProvider;
    bool _isInterstitial = false;
    bool _isRewarded = false;
    /// A rewarded or interstitial ad is on screen.
    bool _isAnyAdShowing = false;
    /// A rewarded ad is loading or on screen.
    bool _isRewardedShowing = false;
    std::optional<bool> _isRewardedSucceed;
    std::string _errorMsg;
};

} // namespace PelluxModules
