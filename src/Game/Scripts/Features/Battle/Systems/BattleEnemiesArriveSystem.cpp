/*
 * Brings new enemies from their spawn place into the fight. A spawned enemy gets a tag and a
 * manual order to the arrive point, and once the order is fulfilled it loses both and follows its
 * target. Units of the player's side are passed over.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleEnemiesArriveSystem.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void BattleEnemiesArriveSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _config = ctx.Configs().Battle;
    _world = ctx.World();
}

void BattleEnemiesArriveSystem::Run() {
    for (const BattleUnitSpawnedEv& ev : _unitSpawnedEv) {
        if (_teams.Get(ev.Ent).Id == BattleTeamsHelper::EnemyId) {
            _arriveTags.Add(ev.Ent);
            _moves.Get(ev.Ent).OrderTo(_world->Loc().Battle().EnemyUnitsArrivePos(), _config->EnemiesArriveMoveSpeed);
        }
    }

    for (QuorEnt ent : _arrivingFilter) {
        BattleMoveComp& move = _moves.Get(ent);
        // An enemy sent home before it had arrived also ends up here, on reaching the camp.
        // IsManualPosReached is left set, so the departing system can still see that it is back.
        if (move.IsManualPosReached) {
            move.IsManual = false;
            _arriveTags.Remove(ent);
        }
    }
}

} // namespace Game
