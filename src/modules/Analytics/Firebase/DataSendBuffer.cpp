/*
 * Keeps events as a plain list and properties as one entry for each name, then hands both to the
 * service.
 */
#include "modules/Analytics/Firebase/DataSendBuffer.h"

#include "modules/Common/Logs/TaggedLog.h"

#include <algorithm>
#include <utility>

namespace PelluxModules {

void DataSendBuffer::CacheProperty(std::string_view name, std::string value) {
    // A replaced property keeps its place: A=1, B=2, A=3 is sent as A=3, B=2.
    const auto earlier = std::ranges::find(_props, name, &Property::Name);
    if (earlier == _props.end())
        _props.push_back({std::string(name), std::move(value)});
    else
        earlier->Value = std::move(value);
}

void DataSendBuffer::SendCached(IEventsSdk& sdk) {
    // The list is taken out of the member first, so an event cached during the sending cannot
    // disturb this loop.
    for (const EventDataFirebase& event : std::exchange(_cachedEvents, {})) {
        event.ReportEvent(sdk);
        AnalyticsLog.Verbose("[Firebase Buffer] Cached event has been reported: {}", event.Name());
    }
    for (const Property& property : std::exchange(_props, {})) {
        sdk.SetProperty(property.Name, property.Value);
        AnalyticsLog.Verbose("[Firebase Buffer] Cached prop has been reported: {}, {}", property.Name, property.Value);
    }
}

} // namespace PelluxModules
