#pragma once

#include <string>

namespace Loom {
class Engine;
}

namespace PelluxModules {

class DeviceUtils {
public:
    static constexpr std::string_view PrefsDeviceIdKey = "pellux_modules_tester_device_id";

    /// The advertising id; empty when the platform has none. The platform is asked once for each installation.
    static std::string GetAdvertisementID(Loom::Engine& engine);

private:
    static std::string GetAndroidDeviceID(Loom::Engine& engine);
};

} // namespace PelluxModules
