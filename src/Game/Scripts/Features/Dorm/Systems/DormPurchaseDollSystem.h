/*
 * Sells one doll or the largest batch that the balance and the room allow. DormService sets the
 * price, MoneyService takes the payment, and the validate command leaves the views to
 * DormDollsSystem.
 */
#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class DormService;
class MoneyService;

/// Sells level-1 dolls. A purchase without room or money for it is dropped silently.
class DormPurchaseDollSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    // Checks neither room nor balance; the caller must have done so.
    void Purchase(QuorEnt dormEnt, int count, float costMs);

    IQuorSignalRead<DormPurchaseDollCmd> _purchaseCmd;
    IQuorSignalWrite<DormDollsValidateCmd> _dollsValidateCmd;
    IQuorSignalWrite<DormDollPurchasedEv> _purchasedEv;
    IQuorSignalWrite<MsChangedEv> _msChangedEv;
    IQuorCompGet<DormComp> _dorms;
    IQuorCompFull<DollComp> _dolls;
    QuorFilter<DormComp> _dormsFilter;
    // Not limited to the dorm, because the price follows the power of the living dolls.
    QuorFilter<DollComp> _dollsFilter;
    // A doll being dragged is off the attached list but can still hold a place.
    QuorFilter<DraggedDollComp> _draggedDollsFilter;
    QuorEcsHandle _ecs;
    QuorService<MoneyService> _moneyService;
    QuorService<DormService> _dormService;

    QUOR_INJECT(DormPurchaseDollSystem, _purchaseCmd, _dollsValidateCmd, _purchasedEv, _msChangedEv, _dorms, _dolls,
                _dormsFilter, _dollsFilter, _draggedDollsFilter, _ecs, _moneyService, _dormService)
};

} // namespace Game
