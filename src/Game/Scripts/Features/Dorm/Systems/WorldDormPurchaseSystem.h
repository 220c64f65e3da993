/*
 * Keeps the single price and the bounds of the max batch between runs, so that most small money
 * changes need no new batch search. The results go to the dorm UI only; DormPurchaseDollSystem
 * works out its own prices when it sells.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class DormService;
class MoneyService;
class WorldCtx;

/// Keeps the prices and looks of the two buy buttons up to date.
class WorldDormPurchaseSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    // Must run once before UpdateStates can compare the balance with a real price; Init sees to
    // that.
    void UpdateAll();
    void UpdateMaxCost();
    void UpdateStates();
    bool HasDollDied() const;
    int DormPlacesTaken() const;

    IQuorSignalRead<MsChangedEv> _msChangedEv;
    IQuorSignalRead<DormDollsChangedEv> _dollsChangedEv;
    IQuorSignalRead<BattleUnitDeathEv> _unitDeathEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorSignalRead<DollDragEndedEv> _dragEndedEv;
    IQuorCompGet<DormComp> _dorms;
    IQuorCompGet<DollComp> _dolls;
    QuorFilter<DormComp> _dormsFilter;
    QuorFilter<DollComp> _dollsFilter;
    QuorFilter<DraggedDollComp> _draggedDollsFilter;
    QuorService<MoneyService> _moneyService;
    QuorService<DormService> _dormService;
    Ref<WorldCtx> _world;

    // Depends on the dolls' power and not on the balance, so a money change leaves it alone.
    float _purchaseSingleCostMs = 0;
    /// While the balance stays between these two, it buys the same batch.
    float _purchaseMaxCurrCostMs = 0;
    // Equal to the one above when not even one doll is affordable; then each money change
    // recomputes.
    float _purchaseMaxNextCostMs = 0;

    QUOR_INJECT(WorldDormPurchaseSystem, _msChangedEv, _dollsChangedEv, _unitDeathEv, _locChangedEv, _dragEndedEv,
                _dorms, _dolls, _dormsFilter, _dollsFilter, _draggedDollsFilter, _moneyService, _dormService)
};

} // namespace Game
