/*
 * Answers LocChangeCmd and raises LocChangedEv, the signal on which MinesSetupSystem creates mines
 * and WorldMinesSystem redraws them. Its filters reach the dolls, battle units and bullets, and
 * its service handles reach the state that belongs to a location.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class BarrackService;
class BattleService;
class ClosetService;
class DormService;
class LocService;
class MinesService;
class MoneyService;
class ResService;
class WorldCtx;

/// Shows the saved location, and on command tears it down and starts the next one afresh. It runs first, so that the
/// set-up systems rebuild their entities in the same frame.
class LocChangeSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void DestroyWorld();

    IQuorSignalRead<LocChangeCmd> _locChangeCmd;
    IQuorSignalWrite<LocChangedEv> _locChangedEv;
    IQuorCompGet<DollComp> _dolls;
    IQuorCompGet<BattleViewComp> _battleViews;
    QuorFilter<DollComp> _dollsFilter;
    QuorFilter<BattleUnitComp> _unitsFilter;
    QuorFilter<BattleBulletComp> _bulletsFilter;
    QuorEcsHandle _ecs;
    // MoneyService::Reset and ResService::Reset read their starting values from the current
    // location here, so the location has to be switched before they are called.
    QuorService<LocService> _locService;
    QuorService<ResService> _resService;
    QuorService<MoneyService> _moneyService;
    QuorService<DormService> _dormService;
    QuorService<MinesService> _minesService;
    QuorService<ClosetService> _closetService;
    QuorService<BarrackService> _barrackService;
    QuorService<BattleService> _battleService;
    // Left out of QUOR_INJECT, so injection doesn't fill it.
    Ref<WorldCtx> _world;

    // The order value of 100 puts this system ahead of MinesSetupSystem, which has 0, so
    // LocChangedEv is already there when the mines are set up.
    QUOR_INJECT(LocChangeSystem, _locChangeCmd, _locChangedEv, _dolls, _battleViews, _dollsFilter, _unitsFilter,
                _bulletsFilter, _ecs, _locService, _resService, _moneyService, _dormService, _minesService,
                _closetService, _barrackService, _battleService)
    QUOR_ORDER(QuorBeforeAll(100))
};

} // namespace Game
