/*
 * Gives units their targets in two steps. Everything with health is first copied into a list, and
 * each unit that is due for a new target then searches that list for the other team. The list is
 * built once a run, so the search does not go back to the components for each pair.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleTargetSelectSystem.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Engine.h"

#include <limits>

namespace Game {

void BattleTargetSelectSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _config = ctx.Configs().Battle;
    _time = &ctx.GetEngine().Time();
}

void BattleTargetSelectSystem::Run() {
    GatherCandidates();
    for (QuorEnt ent : _unitsFilter) {
        BattleUnitComp& unit = _units.Get(ent);
        // The countdown goes on during an attack. With 0.5 left and an attack of 2 seconds it ends
        // at -1.5, so the unit picks anew as soon as the attack is over.
        unit.SecsLeftToTargetUpdate -= _time->Delta();
        if (_attackingTags.Has(ent) || (_arriveTags.Has(ent) && !unit.CanHaveTargetDuringArriving))
            continue;
        // The wait holds only while the target is alive. A unit that found nothing therefore
        // searches again on each run, whatever the timer says.
        if (unit.SecsLeftToTargetUpdate > 0 && unit.TargetEnt && _ecs->IsEntAlive(*unit.TargetEnt))
            continue;

        const int targetTeamId = BattleTeamsHelper::Invert(_teams.Get(ent).Id);
        unit.TargetEnt = FindClosestUnit(_views.Get(ent), targetTeamId, unit.CanHaveArrivingTarget);
        unit.SecsLeftToTargetUpdate = _config->UnitsTargetUpdateInterval;
    }
}

void BattleTargetSelectSystem::GatherCandidates() {
    _candidates.clear();
    // The filter is on health, not on units, so that the camp gets into the list as well.
    for (QuorEnt ent : _targetsFilter) {
        const BattleViewComp& view = _views.Get(ent);
        _candidates.push_back(
            {ent, view.Pos(), view.Radius(), _teams.Get(ent).Id, _arriveTags.Has(ent), _units.Has(ent)});
    }
}

std::optional<QuorEnt> BattleTargetSelectSystem::FindClosestUnit(const BattleViewComp& sourceView, int targetTeamId,
                                                                 bool allowArriving) const {
    float bestDist = std::numeric_limits<float>::max();
    std::optional<QuorEnt> closestUnit;
    std::optional<QuorEnt> camp;
    for (const Candidate& candidate : _candidates) {
        if (candidate.TeamId != targetTeamId || (candidate.IsArriving && !allowArriving))
            continue;

        // A candidate without a BattleUnitComp is taken for the camp. It is set aside without
        // measuring, so even a far unit is preferred to a near camp.
        if (!candidate.IsUnit) {
            camp = candidate.Ent;
        } else if (const float dist = sourceView.GetDist(candidate.Pos, candidate.Radius); dist < bestDist) {
            closestUnit = candidate.Ent;
            bestDist = dist;
        }
    }
    return closestUnit ? closestUnit : camp;
}

} // namespace Game
