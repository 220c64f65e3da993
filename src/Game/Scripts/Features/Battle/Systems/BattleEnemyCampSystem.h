#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "quorframework/Quor.h"
#include "uikit/Screens/ScreenSignals.h"

namespace Game {

class WorldCtx;
class WorldLocEnemyCamp;

/// Shows the camp's health and hits, brings it down, and then asks for the screen that leads to the next location.
class BattleEnemyCampSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateCamp(QuorEnt camp);
    WorldLocEnemyCamp& CampView() const;

    IQuorSignalRead<BattleHealthChangedEv> _healthChangedEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorNfSignalWrite<ScreenShowCmd> _screenShowCmd;
    IQuorCompGet<BattleEnemyCampComp> _camps;
    IQuorCompGet<BattleHealthComp> _healths;
    QuorFilter<BattleEnemyCampComp> _campsFilter;
    QuorEcsHandle _ecs;
    Ref<WorldCtx> _world;
    bool _isDestroying = false;

    QUOR_INJECT(BattleEnemyCampSystem, _healthChangedEv, _locChangedEv, _screenShowCmd, _camps, _healths, _campsFilter,
                _ecs)
};

} // namespace Game
