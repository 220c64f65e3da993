/*
 * Waits for the first exception in the engine's log, then halts the game and puts the error on
 * screen. Init must run first: it stores the component to disable and sets _isOn, without which
 * ShowException does nothing. StopListening clears that flag and ends the subscription.
 */
#include "Game/Scripts/Globals/Debugging/BugCatcher.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Text/TextLabel.h"

#include <utility>

namespace Game {
namespace {

constexpr std::string_view TextInfo =
    "You have just found an unpredictable bug!\nFortunately, now we know about it and will come with a hotfix soon.";

} // namespace

LOOM_COMPONENT(BugCatcher)

void BugCatcher::Init(Component& gameStartup) {
    _gameStartup = gameStartup;
    _isOn = true;
    _logSubscription = GetEngine().Log().EvMessage.Subscribe(*this, [this](const LogMessage& message) {
        if (message.Severity == ELogSeverity::Exception)
            ShowException(TextInfo, message.Text, message.Stack);
    });
}

void BugCatcher::ShowException(std::string_view info, std::string_view message, std::string_view stack) {
    // While off, the check ends before the exchange and _isShown stays as it was. Once shown,
    // later exceptions stop here, so the text of the first one remains.
    if (!_isOn || std::exchange(_isShown, true))
        return;
    _gameStartup->SetEnabled(false);
    _infoText->SetText(info);
    _stackText->SetText(fmt::format("{}\n{}", message, stack));
    GetObject().SetActive(true);
    GetEngine().Time().SetScale(0);
}

void BugCatcher::StopListening() {
    _isOn = false;
    GetEngine().Log().EvMessage.Unsubscribe(_logSubscription);
}

} // namespace Game
