#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldCtx;
struct ConfigBattle;

/// Walks each new or restored enemy to the arrive point before it is let loose.
class BattleEnemiesArriveSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    IQuorSignalRead<BattleUnitSpawnedEv> _unitSpawnedEv;
    IQuorCompGet<BattleTeamComp> _teams;
    IQuorCompGet<BattleMoveComp> _moves;
    IQuorCompFull<BattleEnemyArriveTag> _arriveTags;
    QuorFilter<BattleEnemyArriveTag> _arrivingFilter;
    Asset<ConfigBattle> _config;
    Ref<WorldCtx> _world;

    QUOR_INJECT(BattleEnemiesArriveSystem, _unitSpawnedEv, _teams, _moves, _arriveTags, _arrivingFilter)
};

} // namespace Game
