#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "quorframework/Quor.h"

namespace Game {

/// Turns each unit towards its target, or else the way it last walked.
class WorldBattleUnitLookAtSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    IQuorCompGet<BattleUnitComp> _units;
    IQuorCompGet<BattleMoveComp> _moves;
    IQuorCompGet<BattleViewComp> _views;
    QuorFilter<BattleUnitComp> _unitsFilter;

    QUOR_INJECT(WorldBattleUnitLookAtSystem, _units, _moves, _views, _unitsFilter)
};

} // namespace Game
