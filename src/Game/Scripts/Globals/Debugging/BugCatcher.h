#pragma once

#include "Game/Scripts/Common.h"
#include "core/Event.h"
#include "engine/Scene/Component.h"

namespace Loom {
class TextLabel;
}

namespace Game {

/// The bug screen. At the first unhandled exception it stops the game for good and shows what happened.
class BugCatcher final : public Component {
public:
    /// Starts listening to the engine's log. `gameStartup` is what runs the game, and is disabled to stop it.
    void Init(Component& gameStartup);
    void ShowException(std::string_view info, std::string_view message, std::string_view stack);

private:
    void OnAppQuit() override { StopListening(); }
    void OnDestroy() override { StopListening(); }
    void StopListening();

    Ref<TextLabel> _infoText;
    Ref<TextLabel> _stackText;

    Ref<Component> _gameStartup;
    Subscription _logSubscription{};
    bool _isOn = false;
    bool _isShown = false;

    CORE_FIELDS(BugCatcher, _infoText, _stackText)
};

} // namespace Game
