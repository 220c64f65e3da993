/*
 * Settles the player's country and language in two steps. BeginDetection starts a web request for
 * the country, and WaitDetectionEndAsync later makes the choice, using the time limit and the task
 * that the first step set, so it must come second. The country comes from the preferences, else
 * from the answer, else from the device. An empty _retrievedCountry is how the request tells that
 * it found none.
 */
#include "modules/Cultures/CulturesManager.h"

#include "engine/Assets/ReadJson.h"
#include "engine/Engine.h"
#include "engine/Localization/Localization.h"
#include "engine/Platform/Preferences.h"
#include "engine/Tasks/TaskScheduler.h"
#include "modules/Common/Logs/TaggedLog.h"
#include "modules/Common/Utils/Extensions.h"
#include "modules/Common/Web/Hosts.h"
#include "modules/Common/Web/HttpClientProvider.h"

#include <algorithm>
#include <cctype>

namespace PelluxModules {
namespace {

/// The geo-IP service's answer. Its other members are passed over.
struct IpData {
    void ReadFrom(const Loom::DataNode& node) { Country = node["country"].AsString(); }

    std::string Country;
};

/// Two ASCII letters, in either case. An answer is neither trimmed nor mended: it is a country or none.
bool IsCountryCode(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return text.size() == 2 && std::ranges::all_of(text, isLetter);
}

} // namespace

CulturesManager::CulturesManager(Loom::Engine& engine) : _engine(engine) {
    // The device's own values serve as the fallback country and the default language.
    const Loom::Locale device{engine.Device().Locale};
    _sysLang = device.Language();
    _sysCountry = device.Region();
}

void CulturesManager::BeginDetection(float timeoutSec) {
    _timeout = timeoutSec;
    _taskRetrieveCountry =
        _engine.Tasks().Start(*this, GetCountryViaIpAsync(Hosts::Of(_engine).GeoIp + "/v1/ip/country.json"));
}

Loom::Task<> CulturesManager::GetCountryViaIpAsync(std::string url) {
    const HttpClientProvider webProvider(_engine.Http(), _timeout);
    const WebProviderResponse response = co_await webProvider.Get(url);
    if (!response.IsSuccessful)
        co_return;
    // Unreadable JSON gives an empty country, which then fails the same test as a wrong one such
    // as "USA".
    std::string country = Loom::TryReadJson<IpData>(response.Message, _engine.Assets()).value_or(IpData()).Country;
    if (!IsCountryCode(country))
        co_return;
    _retrievedCountry = std::move(country);
    // Kept in lower case, so "DE" is stored as "de".
    for (char& c : _retrievedCountry)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

Loom::Task<> CulturesManager::WaitDetectionEndAsync(ProgressCallback cbProgress) {
    // Started without an owner, as the fill keeps alive what it needs.
    if (cbProgress)
        _engine.Tasks().Start(_progressFiller.StartFillCbProgressAsync(cbProgress, _timeout));

    Loom::Preferences& prefs = _engine.Prefs();
    // A stored country wins, and the request is not waited for.
    if (prefs.Has(PpCountryKey)) {
        _country = prefs.GetString(PpCountryKey);
        CulturesLog.Verbose("Country is taken from the stored preferences");
    } else {
        co_await Loom::WaitFor(_taskRetrieveCountry);
        if (_retrievedCountry.empty()) {
            CulturesLog.Warning("Retrieved country info from service is null, use system instead");
            // The fallback is not stored, so a later launch can still take the country from the
            // service.
            _country = _sysCountry;
        } else {
            _country = _retrievedCountry;
            prefs.SetString(PpCountryKey, _country);
        }
    }

    // Unless the language was forced, the device's current one replaces the stored one at each
    // run, so a change in the device settings is followed.
    if (!IsLangForced())
        prefs.SetString(PpCurrentLangKey, _sysLang);
    _lang = prefs.GetString(PpCurrentLangKey);
    CulturesLog.Info("Country: {}, Lang: {}", Excerpt{_country}, Excerpt{_lang});
    // Lets the progress display jump to 1 without waiting for the rest of the time limit.
    _progressFiller.Stop();
}

// Stores the mark along with the language, so that the next WaitDetectionEndAsync reads this
// choice back instead of overwriting it.
void CulturesManager::ForceLang(std::string lang) {
    _lang = std::move(lang);
    _engine.Prefs().SetInt(PpIsLangForced, 1);
    _engine.Prefs().SetString(PpCurrentLangKey, _lang);
}

bool CulturesManager::IsLangForced() const {
    return _engine.Prefs().GetInt(PpIsLangForced) == 1;
}

} // namespace PelluxModules
