/*
 * Spawns the current location at start, and on command replaces it with the next. The old world is
 * emptied first, then the index moves on, the new location is spawned, the services are reset and
 * the change is announced.
 */
#include "Game/Scripts/Features/Loc/Systems/LocChangeSystem.h"

#include "Game/Scripts/Features/Barrack/BarrackService.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Mines/MinesService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldBattleBullet.h"
#include "Game/Scripts/World/Battle/WorldBattleBulletsPool.h"
#include "Game/Scripts/World/Battle/WorldBattleUnitsPool.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/WorldCtx.h"

namespace Game {

void LocChangeSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    _world->SpawnLoc(_locService->Loc().Pref);
}

void LocChangeSystem::Run() {
    if (_locChangeCmd.IsEmpty())
        return;

    DestroyWorld();
    // Has to precede the spawn, which asks the service for the location's prefab.
    _locService->ToNextLoc();
    _world->SpawnLoc(_locService->Loc().Pref);

    _moneyService->Reset();
    _resService->Reset();
    _dormService->Reset();
    _minesService->Reset();
    _closetService->Reset();
    _barrackService->Reset();
    _battleService->Reset();
    // Listeners then find the new location and the reset services; DormSetupSystem answers by
    // building a new dorm.
    _locChangedEv.Add();
}

// Dolls, units and bullets hang under their pools, and would outlast the location's own objects.
void LocChangeSystem::DestroyWorld() {
    // A doll can be without a view, so this is checked.
    for (QuorEnt ent : _dollsFilter)
        if (const Ref<WorldDollBase> view = _dolls.Get(ent).View)
            _world->Dolls().DestroyDoll(*view);
    for (QuorEnt ent : _unitsFilter)
        _world->BattleUnits().DestroyUnit(_battleViews.Get(ent).As<WorldBattleUnit>());
    for (QuorEnt ent : _bulletsFilter)
        _world->BattleBullets().DestroyBullet(_battleViews.Get(ent).As<WorldBattleBullet>());
    // Goes last, because the loops above reach the views through the entities.
    _ecs->Clear();
}

} // namespace Game
