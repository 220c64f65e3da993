#pragma once

// What an ad network has to offer, for each kind of ad. Every Invoke writes a log line and raises its event.

#include "core/Event.h"
#include "modules/Ads/AdInfoPaid.h"

namespace PelluxModules {

class AdProviderBase : public Core::Trackable {
public:
    virtual ~AdProviderBase() = default;

    virtual void Init() = 0;

    Core::Event<const AdInfoPaid&> EvPaid;

protected:
    void InvokeEvPaid(const AdInfoPaid& info);
};

/// Rewarded videos and interstitials, which take the whole screen.
class RvIntAdProviderBase : public AdProviderBase {
public:
    virtual bool TryStartShowRewarded() = 0;
    virtual bool TryStopShowRewarded() = 0;
    virtual bool TryShowInterstitialIfLoaded() = 0;
    virtual bool TryStartShowInterstitial() = 0;

    /// Whether it succeeded, and the error.
    Core::Event<bool, const std::string&> EvRewardedFinished;
    /// Whether it finished as a rewarded ad, and the error.
    Core::Event<bool, const std::string&> EvInterstitialFinished;
    Core::Event<EAdFormat> EvAdBeforeStart;

protected:
    virtual void InvokeEvInterstitialFinished(bool isRewarded, const std::string& errorMsg);
    void InvokeEvAdBeforeStart(EAdFormat format);
    void InvokeEvRewardedAdFinished(bool isSucceed, const std::string& errorMsg);
};

/// Ads that leave the screen free for another.
class SideAdProviderBase : public AdProviderBase {
public:
    Core::Event<EAdFormat> EvAdStarted;

protected:
    void InvokeEvAdStarted(EAdFormat format);
};

class AudioAdProviderBase : public SideAdProviderBase {
public:
    virtual bool TryPlayAudioAd() = 0;
    virtual bool IsAudioAdReady() = 0;
    virtual void SetIsPaused(bool isPaused) = 0;
    virtual void CloseAd() = 0;
};

class OfferWallProviderBase : public SideAdProviderBase {
public:
    virtual void ShowOfferWall() = 0;
    virtual bool IsAnyOfferWallRewardReady() = 0;
    virtual int PopOfferWallReward() = 0;
};

} // namespace PelluxModules
