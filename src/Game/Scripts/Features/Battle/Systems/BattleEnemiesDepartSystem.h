#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "engine/Time.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class WorldCtx;
struct ConfigBattle;

/// Sends the enemies home a while after the player's last unit has died, for the wave to send them again later.
/// Any new unit calls that off.
class BattleEnemiesDepartSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    enum class EState { WaitSpawn, WaitAllPlayerUnitsDead, Delay, Returning };

    bool IsAnyPlayerUnitAlive() const;
    void StartReturn();
    void CallOffReturn();
    void TakeInReturned();

    IQuorSignalRead<BattleUnitSpawnedEv> _unitSpawnedEv;
    IQuorSignalRead<BattleUnitDeathEv> _unitDeathEv;
    IQuorCompGet<BattleTeamComp> _teams;
    IQuorCompGet<BattleMoveComp> _moves;
    IQuorCompGet<BattleEnemyComp> _enemies;
    IQuorCompGet<BattleViewComp> _views;
    IQuorCompGet<BattleEnemyArriveTag> _arriveTags;
    QuorFilter<BattleUnitComp> _unitsFilter;
    QuorEcsHandle _ecs;
    QuorService<BattleService> _battleService;
    Asset<ConfigBattle> _config;
    Ref<WorldCtx> _world;
    const Time* _time = nullptr;
    EState _state = EState::WaitSpawn;
    double _delayEndTime = 0;

    QUOR_INJECT(BattleEnemiesDepartSystem, _unitSpawnedEv, _unitDeathEv, _teams, _moves, _enemies, _views, _arriveTags,
                _unitsFilter, _ecs, _battleService)
};

} // namespace Game
