/*
 * Declares the link between the saved barrack and the live one. Loading goes through add commands
 * to BarrackDollsSystem, while saving reads the components directly.
 */
#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class BarrackService;
class ClosetService;
class WorldCtx;

/// Creates the barrack's slots, sends the saved dolls back into them, and writes its snapshot.
class BarrackSetupSystem final : public IQuorInitSystem, public IQuorRunSystem, public Trackable {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    // Has to come before the other barrack systems look at the slots, as they find them through
    // the filter.
    void CreateSlots();
    // Does nothing for a slot that was saved empty.
    void RestoreDoll(int slotIdx);
    void OnSave();

    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorSignalWrite<BarrackAddDollCmd> _addDollCmd;
    IQuorCompFull<BarrackSlotComp> _barrackSlots;
    // Only read here, for the snapshot; BarrackDollsSystem adds and removes it.
    IQuorCompGet<BarrackDollComp> _barrackDolls;
    IQuorCompFull<DollComp> _dolls;
    QuorFilter<BarrackSlotComp> _barrackSlotsFilter;
    QuorEcsHandle _ecs;
    QuorService<BarrackService> _barrackService;
    QuorService<ClosetService> _closetService;
    Ref<WorldCtx> _world;

    QUOR_INJECT(BarrackSetupSystem, _locChangedEv, _addDollCmd, _barrackSlots, _barrackDolls, _dolls,
                _barrackSlotsFilter, _ecs, _barrackService, _closetService)
    QUOR_ORDER(QuorBeforeAll(0))
};

} // namespace Game
