#pragma once

#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Firebase/DataSendBuffer.h"
#include "modules/Analytics/Firebase/FirebaseInitializer.h"

namespace Loom {
class Preferences;
}

namespace PelluxModules {

/// Reports paid ads and their milestones to the events service, under the names that a game gives. A tester's ads are
/// only logged.
class AnalyticsFirebaseMarketingBase : public Core::Trackable {
public:
    static constexpr std::string_view PpAdImpressionCount = "pellux_modules_firebase_ad_impression_count";

    explicit AnalyticsFirebaseMarketingBase(Loom::Preferences& prefs) : _prefs(prefs) {}
    virtual ~AnalyticsFirebaseMarketingBase() = default;

    /// The analytics manager calls this.
    void Init(const AnalyticsManagerConfig& config, FirebaseInitializer& firebase);

    void LogAdPaid(const AdInfoPaid& adInfo);
    void SendCustomEvent(std::string_view eventName);
    /// The paid ads of this installation.
    int GetAdImpressionCount() const;

protected:
    virtual std::string EventAdPaidFirst() const = 0;
    virtual std::string EventAdPaid() const = 0;
    virtual std::string EventAdImpressionCount() const = 0;

private:
    void ReportAdPaid(std::string_view eventName, const AdInfoPaid& adInfo);
    void ReportEvent();
    void IncrementAdImpressionCount();
    void TrySendAdImpressionCount();

    Loom::Preferences& _prefs;
    Core::Ref<FirebaseInitializer> _firebase;
    bool _isSendDuplicates = false;
    bool _isTester = false;
    bool _isInitialized = false;
    EventDataFirebase _eventData;
    DataSendBuffer _sendBuffer;
};

} // namespace PelluxModules
