/*
 * Turns each call into one log entry, with values written by ToText, so the flow of events can be
 * followed without a service.
 */
#include "modules/Analytics/AnalyticsProviderDummy.h"

#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

void AnalyticsProviderDummy::SetCustomProperty(std::string_view name, const AnalyticsValue& value) {
    AnalyticsLog.Dummy("[Dummy] Prop {}:{}", name, ToText(value));
}

void AnalyticsProviderDummy::LogEvent(const AnalyticsEventDto& dto) {
    // Each parameter brings its own leading line break, so an event without parameters logs as its
    // name alone.
    std::string params;
    for (const AnalyticsEventDto::Param& param : dto.Params())
        params += fmt::format("\n{}: {}", param.Name, ToText(param.Value));
    AnalyticsLog.Dummy("[Dummy] Event {}{}", dto.Name(), params);
}

void AnalyticsProviderDummy::LogAdImpression(const AdInfoPaid& adInfo) {
    AnalyticsLog.Dummy("[Dummy] Log Ad Impression: {}", adInfo.ToString());
}

void AnalyticsProviderDummy::LogOnBoardStep(int step, bool isLast) {
    // The last step logs only the ending, without its number.
    if (isLast)
        AnalyticsLog.Dummy("[Dummy] on_board_ended");
    else
        AnalyticsLog.Dummy("[Dummy] on_board_step {}", step);
}

} // namespace PelluxModules
