#pragma once

#include "Game/Scripts/World/Mines/WorldLocMine.h"

namespace Game {

/// The row of mines, and the distributor: a strip that sends a doll dropped on it to the first free slot.
class WorldLocMines final : public Component {
public:
    void Init(ICtxForWorld& ctx);

    /// By mine index.
    const std::vector<Ref<WorldLocMine>>& All() const { return _all; }

    void SetDistributorVisible(bool isOn);
    bool IsPosInDistributorDragBounds(Vector2 pos) const {
        return _distributorDragBoundsHolder->Bounds().Contains(pos);
    }
    /// The distributor's double above the tutorial's overlay.
    SceneObject& TutorialDistributor() const { return *_tutorialDistributorGO; }

private:
    std::vector<Ref<WorldLocMine>> _all;
    Ref<SceneObject> _distributorGO;
    Ref<SpriteView> _distributorDragBoundsHolder;
    Ref<SceneObject> _tutorialDistributorGO;

    CORE_FIELDS(WorldLocMines, _all, _distributorGO, _distributorDragBoundsHolder, _tutorialDistributorGO)
};

} // namespace Game
