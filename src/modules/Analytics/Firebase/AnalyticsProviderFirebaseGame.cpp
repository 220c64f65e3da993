/*
 * Passes the game's events and properties to the events service, or parks them in _sendBuffer
 * while the service is starting. The logging methods fill the one shared _eventData and finish in
 * SendEvent, which chooses between sending and caching by _isInitialized. The callback registered
 * in the constructor flips that flag and empties the buffer.
 */
#include "modules/Analytics/Firebase/AnalyticsProviderFirebaseGame.h"

#include "modules/Analytics/Extensions.h"
#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

AnalyticsProviderFirebaseGame::AnalyticsProviderFirebaseGame(const AnalyticsManagerConfig& config,
                                                             FirebaseInitializer& firebase,
                                                             const AutoDataSender& autoDataSender)
    : _sdk(firebase.Sdk()) {
    if (config.IsTester)
        AnalyticsLog.Info("[Firebase Game] Set tester");
    autoDataSender.Send(config);
    // The callback runs inside this call if the service is already up. It sets the flag before
    // flushing, so whatever arrives from then on goes straight out.
    firebase.WhenReady(*this, [this] {
        AnalyticsLog.Verbose("[Firebase Game] Initialized");
        _isInitialized = true;
        _sendBuffer.SendCached(_sdk);
    });
}

void AnalyticsProviderFirebaseGame::SetCustomProperty(std::string_view name, const AnalyticsValue& value) {
    AnalyticsLog.Verbose("[Firebase Game] Prop has been {}: {}, {}", _isInitialized ? "set" : "cached", name,
                         ToText(value));
    // Properties travel as text, so whichever type the variant holds is formatted first: 5 becomes
    // "5".
    std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    if (_isInitialized)
        _sdk.SetProperty(name, text);
    else
        _sendBuffer.CacheProperty(name, std::move(text));
}

void AnalyticsProviderFirebaseGame::LogEvent(const AnalyticsEventDto& dto) {
    _eventData.StartNew(dto.Name());
    for (const AnalyticsEventDto::Param& param : dto.Params())
        _eventData.AddParam(param.Name, Widen(param.Value));
    SendEvent();
}

void AnalyticsProviderFirebaseGame::LogAdImpression(const AdInfoPaid& adInfo) {
    // StartNew drops the parameters of the event before, so it has to come ahead of the first
    // AddParam.
    _eventData.StartNew("ad_paid");
    _eventData.AddParam("network", adInfo.Network);
    _eventData.AddParam("id", adInfo.AdIdentifier);
    _eventData.AddParam("placement", adInfo.Placement);
    _eventData.AddParam("usd_revenue", adInfo.Revenue);
    SendEvent();
}

// The last step is not marked: it goes out as "on_board" with its number, like the others.
void AnalyticsProviderFirebaseGame::LogOnBoardStep(int step, bool /*isLast*/) {
    _eventData.StartNew("on_board");
    _eventData.AddParam("step", step);
    SendEvent();
}

void AnalyticsProviderFirebaseGame::SendEvent() {
    if (_isInitialized) {
        AnalyticsLog.Verbose("[Firebase Game] Send event: {}", _eventData.Name());
        _eventData.ReportEvent(_sdk);
    } else {
        AnalyticsLog.Verbose("[Firebase Game] Cache event: {}", _eventData.Name());
        // The buffer keeps a copy, which leaves _eventData free for the next event.
        _sendBuffer.CacheEvent(_eventData);
    }
}

} // namespace PelluxModules
