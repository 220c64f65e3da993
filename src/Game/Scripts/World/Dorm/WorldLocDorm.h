#pragma once

#include "Game/Scripts/World/Dorm/WorldLocDormUi.h"
#include "engine/Render/SpriteView.h"

namespace Game {

/// The toy box in which bought dolls tumble, with its buttons.
class WorldLocDorm final : public Component {
public:
    void Init(ICtxForWorld& ctx) { _ui->Init(ctx); }

    WorldLocDormUi& UI() const { return *_ui; }

    /// One of the spawn points, at random.
    Vector2 GenerateDollSpawnPos() const;
    Vector2 GetDollLeftSpawnPos() const;
    Vector2 GetDollRightSpawnPos() const;
    bool IsPosInDragBounds(Vector2 pos) const { return _dragBoundsHolder->Bounds().Contains(pos); }

private:
    Ref<WorldLocDormUi> _ui;
    /// From left to right.
    std::vector<Ref<SceneObject>> _dollSpawnPoints;
    Ref<SpriteView> _dragBoundsHolder;

    CORE_FIELDS(WorldLocDorm, _ui, _dollSpawnPoints, _dragBoundsHolder)
};

} // namespace Game
