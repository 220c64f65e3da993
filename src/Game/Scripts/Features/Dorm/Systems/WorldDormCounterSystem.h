/*
 * Redraws the counter on two signals: the dorm's dolls changed, or a new location brought a UI
 * that is still to be filled.
 */
#pragma once

#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class DormService;
class WorldCtx;

/// Shows how full the dorm is.
class WorldDormCounterSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateCounter();

    IQuorSignalRead<DormDollsChangedEv> _dollsChangedEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompGet<DormComp> _dorms;
    QuorFilter<DormComp> _dormsFilter;
    QuorService<DormService> _dormService;
    // The location is fetched through it at each update, since a location change replaces it.
    Ref<WorldCtx> _world;

    QUOR_INJECT(WorldDormCounterSystem, _dollsChangedEv, _locChangedEv, _dorms, _dormsFilter, _dormService)
};

} // namespace Game
