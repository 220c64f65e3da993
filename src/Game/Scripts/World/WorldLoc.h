/*
 * Gathers the areas of a location behind one root, through which other code reaches them by
 * reference. The accessors dereference their fields unchecked, so these have to be set before use.
 */
#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Render/SpriteView.h"

namespace Game {

// References and Ref fields need only these declarations; code that calls into an area includes
// that area's header itself.
class ICtxForWorld;
class WorldLocBarrack;
class WorldLocBattle;
class WorldLocCloset;
class WorldLocDorm;
class WorldLocMines;

/// The root of a location's template.
class WorldLoc final : public Component {
public:
    void Init(ICtxForWorld& ctx);

    /// The part of the world that the camera may show.
    Rect CameraBounds() const { return _cameraBoundsHolder->Bounds(); }
    WorldLocDorm& Dorm() const { return *_dorm; }
    WorldLocMines& Mines() const { return *_mines; }
    WorldLocCloset& Closet() const { return *_closet; }
    WorldLocBarrack& Barrack() const { return *_barrack; }
    WorldLocBattle& Battle() const { return *_battle; }

private:
    // Read at each call of CameraBounds, so a change to the sprite's bounds shows at the next
    // call.
    Ref<SpriteView> _cameraBoundsHolder;
    Ref<WorldLocDorm> _dorm;
    Ref<WorldLocMines> _mines;
    Ref<WorldLocCloset> _closet;
    Ref<WorldLocBarrack> _barrack;
    Ref<WorldLocBattle> _battle;

    CORE_FIELDS(WorldLoc, _cameraBoundsHolder, _dorm, _mines, _closet, _barrack, _battle)
};

} // namespace Game
