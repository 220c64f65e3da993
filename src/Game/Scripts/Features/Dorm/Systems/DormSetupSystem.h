/*
 * Carries dolls between the ECS and the snapshot held by DormService. Loading happens in Init and
 * after a location change, saving whenever the save event fires, apart from Run.
 */
#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class DormService;

/// Creates the dorm with its saved dolls, and writes its snapshot.
class DormSetupSystem final : public IQuorInitSystem, public IQuorRunSystem, public Trackable {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void CreateDorm();
    void OnSave();

    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompFull<DormComp> _dorms;
    IQuorCompFull<DollComp> _dolls;
    QuorFilter<DormComp> _dormsFilter;
    QuorFilter<DraggedDollComp> _draggedDollsFilter;
    QuorEcsHandle _ecs;
    QuorService<DormService> _dormService;

    // It goes before all others because they look the dorm up through a filter, some already in
    // their Init.
    QUOR_INJECT(DormSetupSystem, _locChangedEv, _dorms, _dolls, _dormsFilter, _draggedDollsFilter, _ecs, _dormService)
    QUOR_ORDER(QuorBeforeAll(0))
};

} // namespace Game
