/*
 * Lifts a button by giving it a temporary canvas and hit tester, and removes both when the
 * highlight ends. Updates run only while highlighted, and reapply the sorting each time.
 */
#include "Game/Scripts/UI/Tutorial/UiTutorialElement.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(UiTutorialElement)

void UiTutorialElement::Highlight(int sortingLayerId) {
    if (_isHighlighted)
        return;
    _isHighlighted = true;
    _tempSortingLayerId = sortingLayerId;
    _tempCanvas = GetObject().AddComponent<Canvas>();
    _tempHitTester = GetObject().AddComponent<CanvasHitTester>();
    Lift();
    Show();
    // The optional subject follows the button both on and off.
    if (_subject)
        _subject->Highlight(sortingLayerId);
    SetEnabled(true);
}

void UiTutorialElement::UnHighlight() {
    if (!_isHighlighted)
        return;
    _isHighlighted = false;
    _tempHitTester->Destroy();
    _tempCanvas->Destroy();
    Hide();
    if (_subject)
        _subject->UnHighlight();
    SetEnabled(false);
}

void UiTutorialElement::OnUpdate() {
    if (_isHighlighted)
        Lift();
    else
        SetEnabled(false);
}

void UiTutorialElement::Lift() {
    _tempCanvas->SetOverridingSorting(true);
    _tempCanvas->SetLayer(_tempSortingLayerId);
    _tempCanvas->SetOrder(0);
}

} // namespace Game
