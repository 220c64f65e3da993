#include "Game/Scripts/UI/Splashes/UiPrivacyPolicySplash.h"

#include "engine/Engine.h"
#include "engine/Platform/Preferences.h"
#include "engine/Platform/Shell.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tasks/Waits.h"
#include "uikit/Buttons/UiButton.h"

namespace Game {

LOOM_COMPONENT(UiPrivacyPolicySplash)

Task<> UiPrivacyPolicySplash::Show(DocumentsSettings documents) {
    Preferences& prefs = GetEngine().Prefs();
    if (prefs.GetInt(PpKey) == 1)
        co_return;

    _termsButton->UpdateOnClick([this, address = documents.Terms] { GetEngine().Shell().OpenAddress(address); });
    _policyButton->UpdateOnClick([this, address = documents.Policy] { GetEngine().Shell().OpenAddress(address); });
    _confirmButton->UpdateOnClick([this] { _isConfirmed = true; });

    _isConfirmed = false;
    GetObject().SetActive(true);
    co_await WaitUntil([this] { return _isConfirmed; });
    GetObject().SetActive(false);
    prefs.SetInt(PpKey, 1);
}

} // namespace Game
