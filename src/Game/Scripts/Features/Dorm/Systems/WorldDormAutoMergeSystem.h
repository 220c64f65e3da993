/*
 * Watches the signals that can make or break a pair and passes the result on as a flag. It changes
 * no dolls itself; DormAutoMergeSystem does the merging.
 */
#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;
class WorldCtx;

/// Lights the auto-merge button up while it has a pair to merge.
class WorldDormAutoMergeSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateReady();
    bool HasDormDollRisen() const;

    IQuorSignalRead<DormDollsChangedEv> _dollsChangedEv;
    IQuorSignalRead<DollLvlChangedEv> _dollLvlChangedEv;
    // A new location brings a new UI to set, and its own top level for dolls, which the search
    // depends on.
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompGet<DollComp> _dolls;
    IQuorCompGet<DormDollComp> _dormDolls;
    QuorFilter<DormDollComp> _dormDollsFilter;
    QuorService<LocService> _locService;
    Ref<WorldCtx> _world;

    QUOR_INJECT(WorldDormAutoMergeSystem, _dollsChangedEv, _dollLvlChangedEv, _locChangedEv, _dolls, _dormDolls,
                _dormDollsFilter, _locService)
};

} // namespace Game
