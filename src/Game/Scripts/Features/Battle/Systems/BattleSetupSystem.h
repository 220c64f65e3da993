/*
 * Declares the system that stands at both ends of a battle's life: it creates or restores entities
 * on start and gathers them into a BattleEcsDto on save. It is ordered before the other systems,
 * so that the camp and the spawn commands are there when they run.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class ClosetService;
class LocService;
class WorldCtx;
struct BattleEcsDto;

/// Creates the camp of each location, brings a saved battle back, and writes its snapshot before a save.
class BattleSetupSystem final : public IQuorInitSystem, public IQuorRunSystem, public Trackable {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    // Used both by Init and on a change of location.
    void CreateCamp();
    // Queues spawn commands rather than building whole units, so restored units take the same path
    // as new ones.
    void RestoreUnits(const BattleEcsDto& dto);
    // Runs from the save event that Init subscribes to, not as part of Run.
    void OnSave();

    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorSignalWrite<BattleSpawnUnitFromDollCmd> _spawnUnitFromDollCmd;
    IQuorSignalWrite<BattleSpawnUnitFromWaveCmd> _spawnUnitFromWaveCmd;
    // These accessors have to be able to add components, not just read them, since the entities
    // are put together here.
    IQuorCompFull<DollComp> _dolls;
    IQuorCompFull<BattleEnemyCampComp> _camps;
    IQuorCompFull<BattleTeamComp> _teams;
    IQuorCompFull<BattleHealthComp> _healths;
    IQuorCompFull<BattleViewComp> _views;
    IQuorCompFull<BattleDollComp> _battleDolls;
    IQuorCompFull<BattleEnemyComp> _enemies;
    QuorFilter<BattleDollComp> _battleDollsFilter;
    QuorFilter<BattleEnemyComp> _enemiesFilter;
    // Finds the camp for a save, as its entity is not kept in a field.
    QuorFilter<BattleEnemyCampComp> _campsFilter;
    QuorEcsHandle _ecs;
    QuorService<BattleService> _battleService;
    QuorService<ClosetService> _closetService;
    QuorService<LocService> _locService;
    Ref<WorldCtx> _world;

    QUOR_INJECT(BattleSetupSystem, _locChangedEv, _spawnUnitFromDollCmd, _spawnUnitFromWaveCmd, _dolls, _camps, _teams,
                _healths, _views, _battleDolls, _enemies, _battleDollsFilter, _enemiesFilter, _campsFilter, _ecs,
                _battleService, _closetService, _locService)
    QUOR_ORDER(QuorBeforeAll(0))
};

} // namespace Game
