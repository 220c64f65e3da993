/*
 * Defines the calls through which analytics reaches a back end, whatever service stands behind it.
 */
#pragma once

#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsEventDto.h"

namespace PelluxModules {

/// A back end of the analytics.
class IAnalyticsProvider {
public:
    // Virtual, so that a provider can be deleted through this interface.
    virtual ~IAnalyticsProvider() = default;

    virtual void SetCustomProperty(std::string_view name, const AnalyticsValue& value) = 0;
    virtual void LogEvent(const AnalyticsEventDto& dto) = 0;
    virtual void LogAdImpression(const AdInfoPaid& adInfo) = 0;
    virtual void LogOnBoardStep(int step, bool isLast) = 0;
    virtual void SendBufferedEvents() = 0;
};

} // namespace PelluxModules
