/*
 * Compares the stored keys with the running game and sends install and version properties only
 * when something has changed. A missing PpHasCache marks the first run, where IsFirstInstall tells
 * a new player from one who already had the game. On later runs a version that differs from the
 * stored one triggers the update properties.
 */
#include "modules/Analytics/Firebase/AutoDataSender.h"

#include "engine/Engine.h"
#include "engine/Platform/Preferences.h"
#include "modules/Common/Logs/TaggedLog.h"

namespace PelluxModules {

void AutoDataSender::Send(const AnalyticsManagerConfig& config) const {
    IEventsSdk& sdk = *_sdks.Events;
    Loom::Preferences& prefs = _engine.Prefs();
    const std::string now = Loom::FormatUtc(_engine.Clock().UnixSeconds());
    const std::string& version = _engine.AppVersion();
    const auto sendVersion = [&] {
        // Stored together with the sending, so the next launch finds the same version and stays
        // quiet.
        prefs.SetString(PpGameVersion, version);
        sdk.SetProperty("current_game_version", version);
        sdk.SetProperty("last_update_date", now);
    };

    if (config.IsTester)
        sdk.SetProperty("is_tester", "true");

    if (!prefs.Has(PpHasCache)) {
        const bool isFirstInstall = IsFirstInstall();
        // Written only after IsFirstInstall has returned: if that throws, the key stays absent and
        // the next launch decides again.
        prefs.SetInt(PpHasCache, 1);
        if (isFirstInstall) {
            AnalyticsLog.Verbose("first install");
            sdk.SetProperty("first_install_date", now);
            sdk.SetProperty("last_install_date", now);
            sdk.SetProperty("first_game_version", version);
            sendVersion();
            // Leaving here keeps last_install_date from being sent twice.
            return;
        }
        AnalyticsLog.Verbose("not first install");
        sdk.SetProperty("last_install_date", now);
    }

    // A player who had the game before these keys existed has no stored version, and so gets the
    // version properties here too.
    if (!prefs.Has(PpGameVersion) || prefs.GetString(PpGameVersion) != version) {
        AnalyticsLog.Verbose("update game version");
        sendVersion();
    }
}

bool AutoDataSender::IsFirstInstall() const {
    if (!_sdks.Package) {
        AnalyticsLog.Error("OS is no Android, return default values");
        return false;
    }
    try {
        const double installed = _sdks.Package->InstalledAt();
        const double updated = _sdks.Package->UpdatedAt();
        AnalyticsLog.Verbose("installed: {}", Loom::FormatUtc(installed));
        AnalyticsLog.Verbose("updated: {}", Loom::FormatUtc(updated));
        // The two times are equal until the first update of the package moves the second one.
        return installed == updated;
    } catch (const std::exception& failure) {
        AnalyticsLog.Error("{}", failure.what());
        throw;
    }
}

} // namespace PelluxModules
