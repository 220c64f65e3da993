#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"

#include <string>

namespace PelluxModules {
class CulturesManager;
}

namespace Game {

/// Chooses the language of the game, and keeps the choice for the next launch.
class LangSetup final : public Component {
public:
    void Setup(PelluxModules::CulturesManager& culturesManager) const;

private:
    void SetLocale(PelluxModules::CulturesManager& culturesManager, const std::string& lang) const;

    /// Only in the editor.
    bool _isLangForced = false;
    std::string _forcedLang;

    CORE_FIELDS(LangSetup, _isLangForced, _forcedLang)
};

} // namespace Game
