#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "engine/Time.h"
#include "quorframework/Quor.h"

namespace Game {

/// Walks each unit that is not attacking to where it is ordered, or else into range of its target.
class BattleMoveSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    enum class EStep { OnTheWay, Last };

    /// These two tell whether the unit is still on its way.
    bool MoveByUnitTarget(QuorEnt unit, BattleMoveComp& move, BattleViewComp& view) const;
    bool MoveByManual(BattleMoveComp& move, BattleViewComp& view) const;
    EStep MakeStep(BattleMoveComp& move, BattleViewComp& view, Vector2 targetPos, float distToTarget) const;
    void SetIdle(BattleMoveComp& move, const BattleViewComp& view, bool isIdle) const;

    IQuorCompGet<BattleUnitComp> _units;
    IQuorCompGet<BattleMoveComp> _moves;
    IQuorCompGet<BattleViewComp> _views;
    QuorFilter<BattleMoveComp>::Exc<BattleAttackingTag> _walkersFilter;
    QuorEcsHandle _ecs;
    const Time* _time = nullptr;

    QUOR_INJECT(BattleMoveSystem, _units, _moves, _views, _walkersFilter, _ecs)
};

} // namespace Game
