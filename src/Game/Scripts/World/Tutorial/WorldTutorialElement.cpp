/*
 * Holds an object on the tutorial's sorting layer while remembering the layer to give back.
 * Highlight starts the hold, updates renew it, and UnHighlight restores the layer remembered last.
 */
#include "Game/Scripts/World/Tutorial/WorldTutorialElement.h"

#include "engine/Scene/ComponentType.h"
#include "engine/Scene/SceneObject.h"

namespace Game {

LOOM_COMPONENT(WorldTutorialElement)

void WorldTutorialElement::Highlight(int sortingLayerId) {
    if (_isHighlighted)
        return;
    // Lift saves nothing when the object is already on the tutorial's layer, so the layer is saved
    // here first.
    _initSortingLayerId = Layer();
    _tutorialSortingLayerId = sortingLayerId;
    _isHighlighted = true;
    Lift();
    SetEnabled(true);
    if (_markerGO)
        _markerGO->SetActive(true);
}

void WorldTutorialElement::UnHighlight() {
    if (!_isHighlighted)
        return;
    // A step usually ends in the frame of a drop, when the game has set a layer that no update has seen yet.
    Lift();
    SetLayer(_initSortingLayerId);
    _isHighlighted = false;
    SetEnabled(false);
    if (_markerGO)
        _markerGO->SetActive(false);
}

void WorldTutorialElement::OnUpdate() {
    // A component that starts out enabled without a highlight turns its own updates off at the
    // first one.
    if (_isHighlighted)
        Lift();
    else
        SetEnabled(false);
}

void WorldTutorialElement::Lift() {
    // Saving the tutorial's own layer would lose the game's. With the tutorial on 9, a change by
    // the game to 5 is saved as 5 and the object returns to 9.
    if (Layer() == _tutorialSortingLayerId)
        return;
    _initSortingLayerId = Layer();
    SetLayer(_tutorialSortingLayerId);
}

int WorldTutorialElement::Layer() const {
    // When both are set, the renderer's layer stands for the two, as SetLayer writes both.
    return _renderer ? _renderer->Layer() : _sortingGroup->Layer();
}

void WorldTutorialElement::SetLayer(int sortingLayerId) {
    if (_renderer)
        _renderer->SetLayer(sortingLayerId);
    if (_sortingGroup)
        _sortingGroup->SetLayer(sortingLayerId);
}

} // namespace Game
