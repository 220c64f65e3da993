#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Render/DrawGroup.h"
#include "engine/Render/SpriteView.h"

namespace Game {

/// Lets a tutorial step lift a world object above the overlay.
class WorldTutorialElement final : public Component {
public:
    /// Keeps the object on this layer, whichever the game gives it meanwhile. Does nothing when already highlighted.
    void Highlight(int sortingLayerId);
    /// Leaves the object on the layer that the game gave it last.
    void UnHighlight();

private:
    void OnUpdate() override;

    /// Remembers the layer that the game has set, if it set one, and lifts the object again.
    void Lift();
    int Layer() const;
    void SetLayer(int sortingLayerId);

    // At least one of these two is set.
    Ref<SpriteView> _renderer;
    Ref<DrawGroup> _sortingGroup;
    /// Optional: shown while the object is highlighted, for one too small to catch the eye by itself.
    Ref<SceneObject> _markerGO;
    bool _isHighlighted = false;
    int _initSortingLayerId = 0;
    int _tutorialSortingLayerId = 0;

    CORE_FIELDS(WorldTutorialElement, _renderer, _sortingGroup, _markerGO)
};

} // namespace Game
