/*
 * Reports paid ads and custom events to Firebase for marketing. Each event is built in one shared
 * record, and ReportEvent then logs it, sends it or caches it, depending on tester mode and on
 * whether Firebase is ready. Once it is, the cached events go out. A count of paid ads, kept in
 * the preferences, triggers extra events at certain totals.
 */
#include "modules/Analytics/Firebase/AnalyticsFirebaseMarketingBase.h"

#include "engine/Platform/Preferences.h"
#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

void AnalyticsFirebaseMarketingBase::Init(const AnalyticsManagerConfig& config, FirebaseInitializer& firebase) {
    _isTester = config.IsTester;
    _isSendDuplicates = config.IsFirebaseSendDuplicates;
    // A tester returns before _firebase is set, so ReportEvent has to test for tester mode before
    // it touches the SDK.
    if (_isTester) {
        AnalyticsLog.Verbose("[Firebase Marketing]  [Tester] SDK initialized");
        return;
    }
    AnalyticsLog.Verbose("[Firebase Marketing]  Initializing Firebase SDK");
    // Set before the callback is registered, since the callback reads it.
    _firebase = firebase;
    firebase.WhenReady(*this, [this] {
        AnalyticsLog.Verbose("[Firebase Marketing] Initialized");
        _isInitialized = true;
        _sendBuffer.SendCached(_firebase->Sdk());
    });
}

void AnalyticsFirebaseMarketingBase::LogAdPaid(const AdInfoPaid& adInfo) {
    AnalyticsLog.Verbose("[Firebase Marketing]  Log ad paid: {}", adInfo.ToString());
    ReportAdPaid(EventAdPaid(), adInfo);
    if (_isSendDuplicates)
        ReportAdPaid(EventAdPaid() + "_1", adInfo);
    // Raised once per ad, even when duplicates are sent, and before the check below, so the very
    // first ad is seen as 1.
    IncrementAdImpressionCount();
    TrySendAdImpressionCount();
}

// StartNew resets the shared record, so each event must be reported before the next one is built.
void AnalyticsFirebaseMarketingBase::ReportAdPaid(std::string_view eventName, const AdInfoPaid& adInfo) {
    _eventData.StartNew(eventName);
    _eventData.AddParam("ad_platform", adInfo.GetPlatformName());
    _eventData.AddParam("ad_source", adInfo.Network);
    _eventData.AddParam("ad_unit_name", adInfo.AdIdentifier);
    _eventData.AddParam("ad_format", adInfo.GetFormatName());
    _eventData.AddParam("placement", adInfo.Placement);
    _eventData.AddParam("value", adInfo.Revenue);
    _eventData.AddParam("currency", "USD");
    ReportEvent();
}

void AnalyticsFirebaseMarketingBase::SendCustomEvent(std::string_view eventName) {
    _eventData.StartNew(eventName);
    ReportEvent();
}

void AnalyticsFirebaseMarketingBase::ReportEvent() {
    if (_isTester) {
        AnalyticsLog.Verbose("[Firebase Marketing]  [Tester] Report event: {}", _eventData.Name());
    } else if (_isInitialized) {
        AnalyticsLog.Verbose("[Firebase Marketing]  Event has been sent: {}", _eventData.Name());
        _eventData.ReportEvent(_firebase->Sdk());
    } else {
        AnalyticsLog.Verbose("[Firebase Marketing]  Event has been cached: {}", _eventData.Name());
        _sendBuffer.CacheEvent(_eventData);
    }
}

int AnalyticsFirebaseMarketingBase::GetAdImpressionCount() const {
    return _prefs.GetInt(PpAdImpressionCount);
}

void AnalyticsFirebaseMarketingBase::IncrementAdImpressionCount() {
    // Relies on a key not yet stored reading as 0, so that the first ad gives 1.
    _prefs.SetInt(PpAdImpressionCount, GetAdImpressionCount() + 1);
}

// Exact matches make each total fire once as the count climbs by one. If EventAdImpressionCount()
// gives "ads", the tenth ad sends "ads_count10" and the eleventh sends nothing.
void AnalyticsFirebaseMarketingBase::TrySendAdImpressionCount() {
    const int count = GetAdImpressionCount();
    if (count == 1)
        SendCustomEvent(EventAdPaidFirst());
    else if (count == 10 || count == 20)
        SendCustomEvent(fmt::format("{}_count{}", EventAdImpressionCount(), count));
}

} // namespace PelluxModules
