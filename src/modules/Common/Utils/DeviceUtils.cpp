/*
 * Fetches the advertising id from the platform and keeps it in the preferences for later calls.
 */
#include "modules/Common/Utils/DeviceUtils.h"

#include "engine/Engine.h"
#include "engine/Platform/Preferences.h"
#include "engine/Platform/Shell.h"
#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

std::string DeviceUtils::GetAdvertisementID(Loom::Engine& engine) {
    // The presence of the key decides, not its content: an empty id is stored as well and returned
    // from then on.
    if (engine.Prefs().Has(PrefsDeviceIdKey))
        return engine.Prefs().GetString(PrefsDeviceIdKey);
    const std::string id = GetAndroidDeviceID(engine);
    DeviceLog.Verbose("Advertising ID: {}", id);
    engine.Prefs().SetString(PrefsDeviceIdKey, id);
    return id;
}

std::string DeviceUtils::GetAndroidDeviceID(Loom::Engine& engine) {
    try {
        return engine.Shell().AdvertisingId();
    } catch (const std::exception& failure) {
        // The failure ends here, and callers see it as an empty id.
        DeviceLog.Error("Error with getting Advertising ID for Android: {}", failure.what());
        return {};
    }
}

} // namespace PelluxModules
