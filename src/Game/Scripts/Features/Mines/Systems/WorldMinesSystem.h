/*
 * Reads signals, mine components and two services, and passes the result to the views; it changes
 * no component and sends no signal. A full refresh is made of the same partial updates that single
 * signals trigger.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Mines/Systems/MinesDollsSystem.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class MoneyService;

/// Keeps the mines' locks, buttons and slots up to date, and shows where a dragged doll can go.
class WorldMinesSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateAll();
    // Covers the level offers too, since a passed wave can open both a mine and its next level.
    void UpdateLocksAndLvls();
    void UpdatePurchasesReady();
    // Redraws the slots of all mines; when dragging, the free ones are highlighted as targets.
    void UpdateDropTargets(bool isDragging);
    void UpdateLvl(const MineComp& mine) const;
    // Static, because the mine component and its view are all it needs.
    static void UpdateSlots(const MineComp& mine, bool isDragging);

    IQuorSignalRead<MineLvlPurchasedEv> _purchasedEv;
    IQuorSignalRead<MsChangedEv> _msChangedEv;
    IQuorSignalRead<BattleWavePassedEv> _wavePassedEv;
    IQuorSignalRead<DollDragStartedEv> _dragStartedEv;
    IQuorSignalRead<DollDragEndedEv> _dragEndedEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompGet<MineComp> _mines;
    QuorFilter<MineComp> _minesFilter;
    QuorService<BattleService> _battleService;
    QuorService<MoneyService> _moneyService;
    Ref<WorldCtx> _world;

    // Running after MinesDollsSystem means the views are updated once that frame's new dolls are
    // at work.
    QUOR_INJECT(WorldMinesSystem, _purchasedEv, _msChangedEv, _wavePassedEv, _dragStartedEv, _dragEndedEv,
                _locChangedEv, _mines, _minesFilter, _battleService, _moneyService)
    QUOR_ORDER(QuorAfter<MinesDollsSystem>())
};

} // namespace Game
