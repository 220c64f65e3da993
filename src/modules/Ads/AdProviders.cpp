/*
 * Lets derived ad providers report what happened through protected helpers. Each logs before it
 * raises, so its line comes ahead of anything that the subscribers log in response.
 */
#include "modules/Ads/AdProviders.h"

#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

void AdProviderBase::InvokeEvPaid(const AdInfoPaid& info) {
    AdsLog.Info("EvPaid: Network: {}, Placement: {}, Revenue: {}, Ads id: {}", info.Network, info.Placement,
                info.Revenue, info.AdIdentifier);
    EvPaid.Raise(info);
}

// The log line leaves out isRewarded; only subscribers learn it.
void RvIntAdProviderBase::InvokeEvInterstitialFinished(bool isRewarded, const std::string& errorMsg) {
    AdsLog.Info("Interstitial Ad finished. {}", errorMsg);
    EvInterstitialFinished.Raise(isRewarded, errorMsg);
}

void RvIntAdProviderBase::InvokeEvAdBeforeStart(EAdFormat format) {
    AdsLog.Info("Ad before start event, format: {}", Core::EnumName(format));
    EvAdBeforeStart.Raise(format);
}

// The message is logged only on failure, as an error, but subscribers get it in both cases.
void RvIntAdProviderBase::InvokeEvRewardedAdFinished(bool isSucceed, const std::string& errorMsg) {
    if (isSucceed)
        AdsLog.Info("Rewarded finished with success");
    else
        AdsLog.Error("Rewarded finished with error, msg: {}", errorMsg);
    EvRewardedFinished.Raise(isSucceed, errorMsg);
}

void SideAdProviderBase::InvokeEvAdStarted(EAdFormat format) {
    AdsLog.Info("Ad started event, format: {}", Core::EnumName(format));
    EvAdStarted.Raise(format);
}

} // namespace PelluxModules
