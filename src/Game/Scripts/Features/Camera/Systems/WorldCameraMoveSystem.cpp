/*
 * Drives the world's camera mover, switching scroll input off while a doll is dragged.
 */
#include "Game/Scripts/Features/Camera/Systems/WorldCameraMoveSystem.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Camera/WorldCameraMover.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void WorldCameraMoveSystem::Resume(IQuorSystemsInitData& initData) {
    const WorldCtx& world = initData.As<ICtxForSystems>().World();
    _cameraMover = world.CameraMover();
    _cameraMover->SetWorldBounds(world.Loc().CameraBounds());
    // The bounds must be set first, as they stop this far jump at the bottom edge.
    _cameraMover->MoveInstantlyTo({0, -CameraMoveCmd::BeyondAnyBorder});
    _isInputEnabled = true;
}

void WorldCameraMoveSystem::Run() {
    if (!_dragStartedEv.IsEmpty())
        _isInputEnabled = false;
    // Checked after the start, so a drag that starts and ends within one run leaves input on.
    if (!_dragEndedEv.IsEmpty())
        _isInputEnabled = true;

    _cameraMover->UpdatePos(_isInputEnabled);
    for (const CameraMoveCmd& cmd : _moveCmd)
        _cameraMover->MoveInstantlyTo(cmd.Pos);
}

} // namespace Game
