#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "engine/Assets/Asset.h"
#include "engine/Time.h"
#include "quorframework/Quor.h"

namespace Game {

class ConfigDoll;
class LocService;
class TutorialService;
class WorldDollsPool;

/// Merges two equal dorm dolls that have been touching long enough, one pair a frame at most.
class DormAutoMergeOnCollideSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    /// Drops the old contacts that are of no use on its way.
    std::optional<QuorEnt> FindPartner(const DollComp& doll) const;

    IQuorSignalWrite<DormDollsValidateCmd> _dollsValidateCmd;
    IQuorSignalWrite<DollLvlChangedEv> _dollLvlChangedEv;
    IQuorCompGet<DormComp> _dorms;
    IQuorCompGet<DormDollComp> _dormDolls;
    IQuorCompGet<DollComp> _dolls;
    QuorFilter<DormDollComp> _dormDollsFilter;
    QuorFilter<DormComp> _dormsFilter;
    QuorEcsHandle _ecs;
    QuorService<LocService> _locService;
    QuorService<TutorialService> _tutorialService;
    Asset<ConfigDoll> _configDoll;
    Ref<WorldDollsPool> _worldDolls;
    const Time* _time = nullptr;
    float _secsBeforeCheck = 0;

    QUOR_INJECT(DormAutoMergeOnCollideSystem, _dollsValidateCmd, _dollLvlChangedEv, _dorms, _dormDolls, _dolls,
                _dormDollsFilter, _dormsFilter, _ecs, _locService, _tutorialService)
};

} // namespace Game
