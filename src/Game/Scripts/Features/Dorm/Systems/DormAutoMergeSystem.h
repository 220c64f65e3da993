/*
 * Brings the merge command, the dorm's list and the doll components together in one system. Init
 * must run before Run, as it fetches the world pool that each merge uses.
 */
#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;
class WorldDollsPool;

/// Answers the auto-merge button: merges equal dorm dolls until no pair is left.
class DormAutoMergeSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    bool TryMergePair();

    IQuorSignalRead<DormAutoMergeCmd> _autoMergeCmd;
    IQuorSignalWrite<DormAutoMergeDoneEv> _doneEv;
    // Raised once per merge; DormDollsSystem answers all of a run's commands with one check.
    IQuorSignalWrite<DormDollsValidateCmd> _dollsValidateCmd;
    IQuorSignalWrite<DollLvlChangedEv> _dollLvlChangedEv;
    IQuorCompGet<DormComp> _dorms;
    IQuorCompGet<DollComp> _dolls;
    QuorFilter<DormComp> _dormsFilter;
    // DormDollsSystem adds this component on taking a doll in, so dolls still waiting for that are
    // not searched.
    QuorFilter<DormDollComp> _dormDollsFilter;
    QuorEcsHandle _ecs;
    QuorService<LocService> _locService;
    Ref<WorldDollsPool> _worldDolls;

    QUOR_INJECT(DormAutoMergeSystem, _autoMergeCmd, _doneEv, _dollsValidateCmd, _dollLvlChangedEv, _dorms, _dolls,
                _dormsFilter, _dormDollsFilter, _ecs, _locService)
};

} // namespace Game
