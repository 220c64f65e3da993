#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"

namespace Loom {
class TextLabel;
}

namespace Game {

/// Covers the screen during the start-up, and shows how far that has come.
class UiLoadingSplash final : public Component {
public:
    /// The splash stays until each Show has had its Hide.
    void Show();
    void Hide();
    void StartDelayedHide(float delay);

    /// From 0 to 1; shown as a whole percentage.
    void SetProgress(float progress);

private:
    Task<> CrDelayedHide(float delay);

    Ref<TextLabel> _infoText;
    int _showCounter = 0;

    CORE_FIELDS(UiLoadingSplash, _infoText)
};

} // namespace Game
