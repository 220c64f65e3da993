/*
 * Moves mines between the saved snapshot and live entities. It adds both MineComp and DollComp,
 * since the dolls in the slots are recreated together with their mine.
 */
#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;
class MinesService;
class WorldCtx;

/// Creates the location's mines with their saved levels and dolls, and writes their snapshot.
class MinesSetupSystem final : public IQuorInitSystem, public IQuorRunSystem, public Trackable {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void CreateMines();
    void CreateMine(int idx, const MinesEcsDto::MineDesc& saved);
    // Reads the components and replaces the snapshot in MinesService as a whole.
    void OnSave();

    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompFull<MineComp> _mines;
    IQuorCompFull<DollComp> _dolls;
    QuorFilter<MineComp> _minesFilter;
    // Used only for saving, to find a doll dragged out of a mine.
    QuorFilter<DraggedDollComp> _draggedDollsFilter;
    QuorEcsHandle _ecs;
    QuorService<LocService> _locService;
    QuorService<MinesService> _minesService;
    Ref<WorldCtx> _world;

    // QuorBeforeAll puts set-up ahead of the systems with no such order, so they find the new
    // mines in the frame of the location change.
    QUOR_INJECT(MinesSetupSystem, _locChangedEv, _mines, _dolls, _minesFilter, _draggedDollsFilter, _ecs, _locService,
                _minesService)
    QUOR_ORDER(QuorBeforeAll(0))
};

} // namespace Game
