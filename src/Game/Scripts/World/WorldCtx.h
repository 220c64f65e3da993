#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Template.h"

namespace Game {

class ICtxForWorld;
class WorldBattleBulletsPool;
class WorldBattleUnitsPool;
class WorldCameraMover;
class WorldDollsPool;
class WorldLoc;
class WorldMinesHints;
class WorldMsHints;
class WorldTutorialOverlay;

/// The root of the scene's world: what lasts for the whole game, and the location now shown.
class WorldCtx final : public Component {
public:
    void Init(ICtxForWorld& ctx);
    /// Shows a new location in place of the present one, which is gone at the end of the frame.
    WorldLoc& SpawnLoc(const Template<WorldLoc>& pref);

    WorldCameraMover& CameraMover() const { return *_cameraMover; }
    WorldDollsPool& Dolls() const { return *_dollsPool; }
    WorldBattleUnitsPool& BattleUnits() const { return *_battleUnitsPool; }
    WorldBattleBulletsPool& BattleBullets() const { return *_battleBulletsPool; }
    WorldMinesHints& MinesHints() const { return *_minesHints; }
    WorldMsHints& MsHints() const { return *_msHints; }
    WorldTutorialOverlay& Tutorial() const { return *_tutorial; }
    /// There is none before the first run.
    WorldLoc& Loc() const { return *_loc; }

private:
    Ref<WorldCameraMover> _cameraMover;
    Ref<WorldDollsPool> _dollsPool;
    Ref<WorldBattleUnitsPool> _battleUnitsPool;
    Ref<WorldBattleBulletsPool> _battleBulletsPool;
    Ref<WorldMinesHints> _minesHints;
    Ref<WorldMsHints> _msHints;
    Ref<WorldTutorialOverlay> _tutorial;

    ICtxForWorld* _ctx = nullptr;
    Ref<WorldLoc> _loc;

    CORE_FIELDS(WorldCtx, _cameraMover, _dollsPool, _battleUnitsPool, _battleBulletsPool, _minesHints, _msHints,
                _tutorial)
};

} // namespace Game
