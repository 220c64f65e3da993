#pragma once

#include "core/Reflection.h"

#include <string>

namespace Loom {
class Engine;
}

namespace PelluxModules {

/// Where the web services are, each as "https://host". A request to an empty one fails at once.
struct Hosts {
    std::string GeoIp;
    std::string Time;
    std::string Tester;

    /// The "Hosts" of the settings.
    static Hosts Of(const Loom::Engine& engine);

    CORE_FIELDS(Hosts, GeoIp, Time, Tester)
};

} // namespace PelluxModules
