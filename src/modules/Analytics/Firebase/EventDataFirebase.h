#pragma once

#include "modules/Sdks/Sdks.h"

#include <vector>

namespace PelluxModules {

/// An event of the events service, while it is put together or waits to be sent.
class EventDataFirebase {
public:
    void StartNew(std::string_view name);
    /// The service knows no flags, so one goes as "true" or "false".
    void AddParam(std::string_view name, SdkValue value);
    void ReportEvent(IEventsSdk& sdk) const { sdk.SendEvent(_name, _args); }

    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::vector<SdkParam> _args;
};

} // namespace PelluxModules
