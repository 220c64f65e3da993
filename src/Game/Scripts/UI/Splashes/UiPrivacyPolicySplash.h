#pragma once

#include "Game/Scripts/Startup/Settings.h"
#include "engine/Scene/Component.h"

namespace PelluxUiKit {
class UiButton;
}

namespace Game {

/// Asks once for the player's consent, with links to the two documents.
class UiPrivacyPolicySplash final : public Component {
public:
    static constexpr std::string_view PpKey = "is_privacy_accepted";

    /// Ends when the player has confirmed; at once when they did so on an earlier launch.
    Task<> Show(DocumentsSettings documents);

private:
    /// A document that cannot be opened is an error in the log; its button stays, for the next try.
    void OpenDocument(const std::string& address);
    Task<> CrReportFailure(std::string address);

    Ref<UiButton> _termsButton;
    Ref<UiButton> _policyButton;
    Ref<UiButton> _confirmButton;
    bool _isConfirmed = false;

    CORE_FIELDS(UiPrivacyPolicySplash, _termsButton, _policyButton, _confirmButton)
};

} // namespace Game
