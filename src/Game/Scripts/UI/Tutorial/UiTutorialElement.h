#pragma once

#include "Game/Scripts/UI/Tutorial/UiTutorialElementFinger.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialElement.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasHitTester.h"

namespace Game {

/// Lets a tutorial step lift a button above the overlay, where it takes presses, and point a finger at it.
class UiTutorialElement final : public UiTutorialElementFinger {
public:
    /// Does nothing when already highlighted.
    void Highlight(int sortingLayerId);
    void UnHighlight();

private:
    // Its finger comes and goes with the highlight.
    using UiTutorialElementFinger::Hide;
    using UiTutorialElementFinger::Show;

    void OnUpdate() override;
    void Lift();

    /// Optional: what the button buys, which is highlighted with it.
    Ref<WorldTutorialElement> _subject;
    bool _isHighlighted = false;
    Ref<Canvas> _tempCanvas;
    Ref<CanvasHitTester> _tempHitTester;
    int _tempSortingLayerId = 0;

    CORE_DERIVED_FIELDS(UiTutorialElement, UiTutorialElementFinger, _subject)
};

} // namespace Game
