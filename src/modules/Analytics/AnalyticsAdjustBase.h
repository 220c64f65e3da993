#pragma once

#include "core/Event.h"
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"

namespace PelluxModules {

/// The hook of an attribution service, which announces where the player came from. No service stands behind it here,
/// so its operations do nothing.
class AnalyticsAdjustBase {
public:
    static constexpr std::string_view PpFirstAdKey = "pellux_modules_adjust_first_ad";

    virtual ~AnalyticsAdjustBase() = default;

    void Init(const AnalyticsManagerConfig& /*config*/) {}
    void LogAdPaid(const AdInfoPaid& /*adInfo*/) {}
    void SendCustomEvent(std::string_view /*eventToken*/) {}
    const std::optional<std::string>& GetStatus() const { return _status; }

    /// The network and the campaign.
    Core::Event<const std::string&, const std::string&> EvAttributionChanged;

protected:
    virtual std::string EventTokenAdPaidFirst() const = 0;
    virtual std::string EventTokenAdPaid() const = 0;

    std::optional<std::string> _status;
};

} // namespace PelluxModules
