#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "engine/Time.h"
#include "quorframework/Quor.h"

namespace Game {

struct ConfigBattle;

/// Gives each unit the closest unit of the other side as its target, or the camp when there is none. A unit looks
/// again at intervals, and at once when its target is gone.
class BattleTargetSelectSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    /// A possible target, read once a run.
    struct Candidate {
        QuorEnt Ent;
        Vector2 Pos;
        float Radius;
        int TeamId;
        bool IsArriving;
        bool IsUnit;
    };

    void GatherCandidates();
    std::optional<QuorEnt> FindClosestUnit(const BattleViewComp& sourceView, int targetTeamId,
                                           bool allowArriving) const;

    IQuorCompGet<BattleUnitComp> _units;
    IQuorCompGet<BattleTeamComp> _teams;
    IQuorCompGet<BattleViewComp> _views;
    IQuorCompGet<BattleAttackingTag> _attackingTags;
    IQuorCompGet<BattleEnemyArriveTag> _arriveTags;
    QuorFilter<BattleUnitComp> _unitsFilter;
    QuorFilter<BattleHealthComp> _targetsFilter;
    QuorEcsHandle _ecs;
    Asset<ConfigBattle> _config;
    const Time* _time = nullptr;
    std::vector<Candidate> _candidates;

    QUOR_INJECT(BattleTargetSelectSystem, _units, _teams, _views, _attackingTags, _arriveTags, _unitsFilter,
                _targetsFilter, _ecs)
};

} // namespace Game
