#pragma once

#include "core/Ref.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Firebase/FirebaseInitializer.h"
#include "modules/Analytics/IAnalyticsProvider.h"

namespace Loom {
class Engine;
}

namespace PelluxModules {

/// Hands every event and user property to each back end in turn. A game derives from it, with a method for each event.
class AnalyticsManagerBase : public Core::Trackable {
public:
    AnalyticsManagerBase(Loom::Engine& engine, Sdks sdks);
    virtual ~AnalyticsManagerBase() = default;

    /// Builds the back ends and starts the hooks. Once, before anything else.
    void Init(const AnalyticsManagerConfig& config);

    void SetCustomProperty(std::string_view name, const AnalyticsValue& value);
    /// These two events carry no persistent parameters, and are not counted.
    void LogWarning(std::string_view tag, std::string_view msg);
    void LogError(std::string_view tag, std::string_view msg);
    void LogOnBoarding(int step, bool isLast);
    void LogAdPaid(const AdInfoPaid& adInfo);
    /// Sends through the marketing hook, when that is started.
    void SendCustomFirebaseEvent(std::string_view eventName);
    void SendBufferedEvents();

    /// The events since the last SendBufferedEvents.
    int CreatedEventsCount() const { return _createdEventsCount; }
    void SetCreatedEventsCount(int count) { _createdEventsCount = count; }

    /// None while the service is off or has yet to deliver it.
    std::optional<std::string> GetDtdUserId() const;
    std::optional<std::string> GetAdjustStatus() const;

protected:
    virtual std::string EventNameWarning() const = 0;
    virtual std::string EventNameError() const = 0;

    /// Sends the event that has been built in `_dto`.
    void SendDtoToProviders();

    AnalyticsEventDto _dto;

private:
    void BuildProviders(const AnalyticsManagerConfig& config);
    void ForwardAttribution();
    void LogProblem(AnalyticsEventDto& dto, std::string_view eventName, std::string_view tag, std::string_view msg);

    Loom::Engine& _engine;
    Sdks _sdks;
    FirebaseInitializer _firebase;
    std::vector<std::unique_ptr<IAnalyticsProvider>> _providers;
    std::shared_ptr<AnalyticsAdjustBase> _adjust;
    std::shared_ptr<AnalyticsFirebaseMarketingBase> _firebaseMarketing;
    AnalyticsEventDto _dtoWarning;
    AnalyticsEventDto _dtoError;
    int _createdEventsCount = 0;
};

} // namespace PelluxModules
