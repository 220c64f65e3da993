/*
 * Translates the manager's calls into calls on the analytics SDK, widening values to the SDK's
 * types on the way. The constructor starts the SDK before it sets anything else and then asks for
 * the user id, which arrives later through a callback.
 */
#include "modules/Analytics/AnalyticsProviderDtd.h"

#include "modules/Analytics/Extensions.h"
#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

AnalyticsProviderDtd::AnalyticsProviderDtd(const AnalyticsManagerConfig& config, IAnalyticsSdk& sdk) : _sdk(sdk) {
    _sdk.Start(config.DtdAppKey, ToDtd(config.DtdLogLevel), true);
    if (config.IsTester) {
        AnalyticsLog.Verbose("[DTD] Set tester");
        _sdk.MarkAsTester();
    }
    _sdk.SetLogLevel(ToDtd(config.DtdLogLevel));
    // The answer may come after this object is gone, so the callback holds a checked reference
    // instead of a bare this.
    _sdk.RequestUserId([self = Core::Ref(*this)](const std::string& id) {
        if (self)
            self->_userId = id;
    });
}

void AnalyticsProviderDtd::SetCustomProperty(std::string_view name, const AnalyticsValue& value) {
    AnalyticsLog.Verbose("[DTD] Set prop: {}, {}", name, ToText(value));
    _sdk.SetProperty(name, Widen(value));
}

void AnalyticsProviderDtd::LogEvent(const AnalyticsEventDto& dto) {
    std::vector<SdkParam> params;
    for (const AnalyticsEventDto::Param& param : dto.Params())
        params.push_back({param.Name, Widen(param.Value)});
    // Only the log line depends on there being parameters; an event without them is sent too.
    if (!params.empty())
        AnalyticsLog.Verbose("[DTD] Send event: {}", dto.Name());
    _sdk.SendEvent(dto.Name(), params);
}

void AnalyticsProviderDtd::LogAdImpression(const AdInfoPaid& adInfo) {
    AnalyticsLog.Verbose("{}", adInfo.ToString());
    _sdk.SendAdImpression(adInfo.Network, adInfo.Revenue, adInfo.Placement, adInfo.AdIdentifier);
}

void AnalyticsProviderDtd::LogOnBoardStep(int step, bool isLast) {
    constexpr int startCode = -1;
    constexpr int finishCode = -2;
    AnalyticsLog.Verbose("[DTD] Send onBoard: {}", step);
    // Step 0 wins over isLast: (0, true) sends -1, (5, true) sends -2 and (5, false) sends 5.
    _sdk.SendTutorialStep(step == 0 ? startCode : isLast ? finishCode : step);
}

void AnalyticsProviderDtd::SendBufferedEvents() {
    AnalyticsLog.Verbose("[DTD] Force Send Buffered Events");
    _sdk.Flush();
}

} // namespace PelluxModules
