/*
 * Shows and hides the loading cover by counting requests, so that overlapping users don't hide it
 * from one another.
 */
#include "Game/Scripts/UI/Splashes/UiLoadingSplash.h"

#include "engine/Scene/ComponentType.h"
#include "engine/Tasks/Waits.h"
#include "engine/Text/TextLabel.h"
#include "modules/Cultures/NumberCulture.h"

namespace Game {

LOOM_COMPONENT(UiLoadingSplash)

void UiLoadingSplash::Show() {
    ++_showCounter;
    GetObject().SetActive(true);
}

void UiLoadingSplash::Hide() {
    // Stops at zero: a surplus Hide would otherwise cancel out the next Show.
    _showCounter = std::max(_showCounter - 1, 0);
    if (_showCounter == 0)
        GetObject().SetActive(false);
}

void UiLoadingSplash::StartDelayedHide(float delay) {
    // Counts as one Hide, made only when the delay is over.
    StartRoutine(CrDelayedHide(delay));
}

void UiLoadingSplash::SetProgress(float progress) {
    _infoText->SetText(PelluxModules::NumberCulture::Percent(progress));
}

Task<> UiLoadingSplash::CrDelayedHide(float delay) {
    co_await Delay(delay);
    Hide();
}

} // namespace Game
