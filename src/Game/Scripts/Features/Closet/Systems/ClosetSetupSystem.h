/*
 * Owns the closet entity's creation, at start and again on a location change, and the way its doll
 * is saved. Only the doll's level goes into the snapshot; on creation a new doll is made from it,
 * or none if no level was saved.
 */
#pragma once

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class ClosetService;

/// Creates the closet with its saved doll, and writes its snapshot.
class ClosetSetupSystem final : public IQuorInitSystem, public IQuorRunSystem, public Trackable {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void CreateCloset();
    void OnSave();

    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompFull<ClosetComp> _closets;
    IQuorCompFull<DollComp> _dolls;
    QuorFilter<ClosetComp> _closetsFilter;
    QuorFilter<DollComp> _dollsFilter;
    QuorEcsHandle _ecs;
    QuorService<ClosetService> _closetService;

    // Runs ahead because other closet systems fetch the closet through a filter and expect one.
    QUOR_INJECT(ClosetSetupSystem, _locChangedEv, _closets, _dolls, _closetsFilter, _dollsFilter, _ecs, _closetService)
    QUOR_ORDER(QuorBeforeAll(0))
};

} // namespace Game
