#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldBattleUnitDeathAnim;

/// Ends the units whose health has run out. A view outlives its entity until its death has played.
class BattleUnitDeathSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    struct UnitToDestroyDesc {
        Ref<WorldBattleUnitDeathAnim> Anim;
        Ref<SceneObject> GO;
    };

    void Kill(QuorEnt ent);

    IQuorSignalRead<BattleHealthChangedEv> _healthChangedEv;
    IQuorSignalWrite<BattleUnitDeathEv> _unitDeathEv;
    IQuorCompGet<BattleUnitComp> _units;
    IQuorCompGet<BattleTeamComp> _teams;
    IQuorCompGet<BattleHealthComp> _healths;
    IQuorCompGet<BattleViewComp> _views;
    QuorEcsHandle _ecs;
    std::vector<UnitToDestroyDesc> _worldUnitsToDestroy;

    QUOR_INJECT(BattleUnitDeathSystem, _healthChangedEv, _unitDeathEv, _units, _teams, _healths, _views, _ecs)
};

} // namespace Game
