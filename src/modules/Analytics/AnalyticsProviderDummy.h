#pragma once

#include "modules/Analytics/IAnalyticsProvider.h"

namespace PelluxModules {

/// A back end that writes each call to the log and nowhere else.
class AnalyticsProviderDummy final : public IAnalyticsProvider {
public:
    void SetCustomProperty(std::string_view name, const AnalyticsValue& value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogAdImpression(const AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    void SendBufferedEvents() override {}
};

} // namespace PelluxModules
