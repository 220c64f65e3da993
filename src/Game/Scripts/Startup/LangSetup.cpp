/*
 * Settles on one language code, selects the locale that has it, and forces the same code on the
 * cultures manager so that the two agree. Setup picks the code from what the manager reports;
 * SetLocale applies it, and calls itself with the fallback if no available locale matches.
 */
#include "Game/Scripts/Startup/LangSetup.h"

#include "Game/Scripts/Globals/Logging.h"
#include "engine/Engine.h"
#include "engine/Localization/Localization.h"
#include "engine/Scene/ComponentType.h"
#include "modules/Common/Utils/Extensions.h"
#include "modules/Cultures/CulturesManager.h"

#include <algorithm>

namespace Game {
namespace {

constexpr std::string_view AllowedLangs[] = {"en", "pt", "ru"};
constexpr const char* FallbackLang = "en";

void Note(std::string_view text) {
    QuorLogger::Info(QA::ELogTag::Localization, text);
}

std::string GetLocaleLang(const Locale& locale) {
    return locale.Language();
}

} // namespace

LOOM_COMPONENT(LangSetup)

void LangSetup::Setup(PelluxModules::CulturesManager& culturesManager) const {
    if (GetEngine().Device().IsEditor && _isLangForced)
        culturesManager.ForceLang(_forcedLang);

    std::string lang = culturesManager.Lang();
    if (culturesManager.Country() == "in" && lang != "hi") {
        Note("force hindi for India");
        lang = "hi";
    }
    // A code outside the list, such as "de", becomes "en" here, before any locale is looked up.
    if (std::ranges::count(AllowedLangs, lang) == 0) {
        Note(fmt::format("lang {} is not allowed", PelluxModules::Excerpt{lang}));
        lang = FallbackLang;
    }
    SetLocale(culturesManager, lang);
}

void LangSetup::SetLocale(PelluxModules::CulturesManager& culturesManager, const std::string& lang) const {
    Localization& localization = GetEngine().Localization();
    const std::span<const Locale> locales = localization.Available();

    if (GetLocaleLang(localization.Selected()) == lang) {
        Note(fmt::format("lang {} already set", lang));
    } else if (const auto locale = std::ranges::find(locales, lang, GetLocaleLang); locale != locales.end()) {
        localization.Select(*locale);
        Note(fmt::format("lang {} set", lang));
    } else {
        Note(fmt::format("lang {} not found, fallback to en", lang));
        // The recursion goes one level deep at most: if "en" itself has no locale, this test fails
        // and neither the locale nor the manager is changed.
        if (lang != FallbackLang)
            SetLocale(culturesManager, FallbackLang);
        // The nested call has already forced the fallback; going on would force the code that was
        // not found.
        return;
    }
    culturesManager.ForceLang(lang);
}

} // namespace Game
