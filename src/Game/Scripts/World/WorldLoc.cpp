/*
 * Hands the context to the five areas of a location, one after another. The camera's bounds need
 * no such step.
 */
#include "Game/Scripts/World/WorldLoc.h"

#include "Game/Scripts/World/Barrack/WorldLocBarrack.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLoc)

void WorldLoc::Init(ICtxForWorld& ctx) {
    _dorm->Init(ctx);
    _mines->Init(ctx);
    _closet->Init(ctx);
    _barrack->Init(ctx);
    _battle->Init(ctx);
}

} // namespace Game
