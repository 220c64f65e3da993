/*
 * Declares the provider that feeds the events service, with one event under construction and one
 * buffer for the time before the service is ready.
 */
#pragma once

#include "modules/Analytics/Firebase/AutoDataSender.h"
#include "modules/Analytics/Firebase/DataSendBuffer.h"
#include "modules/Analytics/Firebase/FirebaseInitializer.h"
#include "modules/Analytics/IAnalyticsProvider.h"

namespace PelluxModules {

/// The back end that passes the game's events to the events service, holding them until that is ready.
class AnalyticsProviderFirebaseGame final : public IAnalyticsProvider, public Core::Trackable {
public:
    AnalyticsProviderFirebaseGame(const AnalyticsManagerConfig& config, FirebaseInitializer& firebase,
                                  const AutoDataSender& autoDataSender);

    void SetCustomProperty(std::string_view name, const AnalyticsValue& value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogAdImpression(const AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    // Nothing to do here, since the ready callback empties the buffer by itself.
    void SendBufferedEvents() override {}

private:
    void SendEvent();

    // Owned through the initializer's shared pointer, so an owner of that pointer must outlive
    // this provider.
    IEventsSdk& _sdk;
    // Reused for each event, so two events must not be built at the same time.
    EventDataFirebase _eventData;
    DataSendBuffer _sendBuffer;
    bool _isInitialized = false;
};

} // namespace PelluxModules
