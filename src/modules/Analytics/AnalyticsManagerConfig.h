#pragma once

#include "modules/Common/Logs/ELogLevel.h"

#include <memory>
#include <string>

namespace PelluxModules {

class AnalyticsAdjustBase;
class AnalyticsFirebaseMarketingBase;

/// Which back ends and hooks an analytics manager starts, and how.
struct AnalyticsManagerConfig {
    bool IsTester = false;
    /// The back end that only logs.
    bool IsDummyOn = false;
    bool IsDtdOn = false;
    bool IsPelluxOn = false;
    /// Needs `Adjust`.
    bool IsAdjustOn = false;
    /// Needs `FirebaseMarketing`.
    bool IsFirebaseMarketingOn = false;
    bool IsFirebaseGameEventsOn = false;
    std::shared_ptr<AnalyticsFirebaseMarketingBase> FirebaseMarketing;
    /// The marketing hook sends each paid ad a second time, under another name.
    bool IsFirebaseSendDuplicates = false;
    ELogLevel DtdLogLevel = ELogLevel::Error;
    std::string DtdAppKey;
    std::shared_ptr<AnalyticsAdjustBase> Adjust;
    ELogLevel AdjustLogLevel = ELogLevel::Error;
    std::string AdjustAppToken;
    ELogLevel PelluxLogLevel = ELogLevel::Error;
    float UpdateSessionTimeMins = 0;
    float RequestTimeoutSecs = 0;
};

} // namespace PelluxModules
