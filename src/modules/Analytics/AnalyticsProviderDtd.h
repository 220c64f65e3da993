#pragma once

#include "core/Ref.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/IAnalyticsProvider.h"
#include "modules/Sdks/Sdks.h"

namespace PelluxModules {

/// The back end of the game's analytics service.
class AnalyticsProviderDtd final : public IAnalyticsProvider, public Core::Trackable {
public:
    /// Starts the service.
    AnalyticsProviderDtd(const AnalyticsManagerConfig& config, IAnalyticsSdk& sdk);

    /// None until the service has delivered it.
    const std::optional<std::string>& UserId() const { return _userId; }

    void SetCustomProperty(std::string_view name, const AnalyticsValue& value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogAdImpression(const AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    void SendBufferedEvents() override;

private:
    IAnalyticsSdk& _sdk;
    std::optional<std::string> _userId;
};

} // namespace PelluxModules
