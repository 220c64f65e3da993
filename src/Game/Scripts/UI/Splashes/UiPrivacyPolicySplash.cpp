/*
 * Holds the start-up until the player accepts the terms, then remembers this in the preferences.
 * Show waits on a flag set by the confirm button, while the link buttons open their documents in
 * separate tasks, so the wait goes on undisturbed.
 */
#include "Game/Scripts/UI/Splashes/UiPrivacyPolicySplash.h"

#include "Game/Scripts/Globals/Logging.h"
#include "engine/Engine.h"
#include "engine/Platform/Preferences.h"
#include "engine/Platform/Shell.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tasks/TaskScheduler.h"
#include "engine/Tasks/Waits.h"
#include "modules/Common/Utils/Extensions.h"
#include "uikit/Buttons/UiButton.h"

namespace Game {

LOOM_COMPONENT(UiPrivacyPolicySplash)

Task<> UiPrivacyPolicySplash::Show(DocumentsSettings documents) {
    Preferences& prefs = GetEngine().Prefs();
    if (prefs.GetInt(PpKey) == 1)
        co_return;

    _termsButton->UpdateOnClick([this, address = documents.Terms] { OpenDocument(address); });
    _policyButton->UpdateOnClick([this, address = documents.Policy] { OpenDocument(address); });
    _confirmButton->UpdateOnClick([this] { _isConfirmed = true; });

    // Clears a confirmation from an earlier showing, which would end the wait at once.
    _isConfirmed = false;
    GetObject().SetActive(true);
    co_await WaitUntil([this] { return _isConfirmed; });
    GetObject().SetActive(false);
    // Stored only after the confirmation, so quitting before it brings the question back.
    prefs.SetInt(PpKey, 1);
}

void UiPrivacyPolicySplash::OpenDocument(const std::string& address) {
    GetEngine().Tasks().Start(*this, CrReportFailure(address));
}

// Takes the address by value, since the coroutine may outlive the caller's string.
Task<> UiPrivacyPolicySplash::CrReportFailure(std::string address) {
    if (const std::optional<std::string> failure = co_await GetEngine().Shell().OpenAddress(address))
        QuorLogger::Err(QA::ELogTag::Behs,
                        fmt::format("\"{}\" was not opened: {}", PelluxModules::Excerpt{address}, *failure));
}

} // namespace Game
