/*
 * Sets up the parts of the world that outlast a location, and swaps locations on demand. Init has
 * to precede SpawnLoc, which passes the context stored there to the new location.
 */
#include "Game/Scripts/World/WorldCtx.h"

#include "Game/Scripts/World/Battle/WorldBattleBulletsPool.h"
#include "Game/Scripts/World/Battle/WorldBattleUnitsPool.h"
#include "Game/Scripts/World/Camera/WorldCameraMover.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/Hints/WorldMinesHints.h"
#include "Game/Scripts/World/Hints/WorldMsHints.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialOverlay.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldCtx)

void WorldCtx::Init(ICtxForWorld& ctx) {
    // An author may leave a location in the scene to look at it.
    if (const WorldLoc* leftOver = GetScene().Find<WorldLoc>())
        leftOver->GetObject().Destroy();

    // Only the address is kept, so the context has to outlive the last SpawnLoc.
    _ctx = &ctx;
    _cameraMover->Init();
    _dollsPool->Init(ctx);
    _battleUnitsPool->Init(ctx);
    _minesHints->Init(ctx);
    _msHints->Init(ctx);
    _tutorial->Init();
}

WorldLoc& WorldCtx::SpawnLoc(const Template<WorldLoc>& pref) {
    if (_loc)
        _loc->GetObject().Destroy();
    // From here on Loc() gives the new location, before its Init has run.
    _loc = GetScene().Instantiate(pref, GetObject());
    _loc->Init(*_ctx);
    return *_loc;
}

} // namespace Game
