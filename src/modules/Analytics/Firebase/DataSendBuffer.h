#pragma once

#include "modules/Analytics/Firebase/EventDataFirebase.h"

namespace PelluxModules {

/// Holds events and user properties until the events service is ready.
class DataSendBuffer {
public:
    void CacheEvent(const EventDataFirebase& event) { _cachedEvents.push_back(event); }
    /// Replaces an earlier value of the same property.
    void CacheProperty(std::string_view name, std::string value);
    /// Sends the events, then the properties, each in order of arrival, and forgets them.
    void SendCached(IEventsSdk& sdk);

private:
    struct Property {
        std::string Name;
        std::string Value;
    };

    std::vector<EventDataFirebase> _cachedEvents;
    std::vector<Property> _props;
};

} // namespace PelluxModules
