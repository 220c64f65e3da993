#pragma once

#include "modules/Common/Progress/ProgressFiller.h"

#include <string>

namespace Loom {
class Engine;
}

namespace PelluxModules {

/// Settles the player's country and language, as two-letter codes in lower case. The country is the stored one, else
/// the geo-IP service's when it is two ASCII letters, else the device's; the language is the forced one, else the
/// device's.
class CulturesManager : public Core::Trackable {
public:
    static constexpr std::string_view PpCountryKey = "pellux_modules_country";
    static constexpr std::string_view PpCurrentLangKey = "pellux_modules_current_language";
    static constexpr std::string_view PpIsLangForced = "pellux_modules_is_lang_forced";

    explicit CulturesManager(Loom::Engine& engine);

    /// Starts the country request and returns at once.
    void BeginDetection(float timeoutSec);
    /// Sets Country and Lang, waiting for the request only when no country is stored. `cbProgress` makes its last
    /// reports after the wait has ended.
    Loom::Task<> WaitDetectionEndAsync(ProgressCallback cbProgress = {});

    /// Sets the language for this launch and the following ones.
    void ForceLang(std::string lang);
    bool IsLangForced() const;

    /// Both are empty until the detection has ended.
    const std::string& Lang() const { return _lang; }
    const std::string& Country() const { return _country; }

private:
    Loom::Task<> GetCountryViaIpAsync(std::string url);

    Loom::Engine& _engine;
    std::string _lang;
    std::string _country;
    std::string _sysLang;
    std::string _sysCountry;
    ProgressFiller _progressFiller;
    float _timeout = 0;
    Loom::TaskHandle _taskRetrieveCountry;
    /// Empty unless the service has named one.
    std::string _retrievedCountry;
};

} // namespace PelluxModules
