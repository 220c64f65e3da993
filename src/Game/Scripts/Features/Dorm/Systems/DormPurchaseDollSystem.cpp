#include "Game/Scripts/Features/Dorm/Systems/DormPurchaseDollSystem.h"

#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"

namespace Game {

void DormPurchaseDollSystem::Run() {
    if (_purchaseCmd.IsEmpty())
        return;

    const QuorEnt dormEnt = _dormsFilter.GetAny();
    // A second finger can buy during a drag, and the carried doll, or the one it is swapped with, may yet come back.
    const bool isPlaceReserved = DollsHelper::FindDraggedFrom(dormEnt, _draggedDollsFilter, _dolls) != nullptr;
    const int placesTaken = Count(_dorms.Get(dormEnt).AttachedDollsEnts) + (isPlaceReserved ? 1 : 0);
    const int power = DollsHelper::GetAlivePower(_dollsFilter, _dolls);
    const DormService::Batch batch = _dormService->GetPurchaseReadyDollsCount(_moneyService->Ms(), power, placesTaken);
    if (batch.Count == 0)
        return;

    if (_purchaseCmd.GetAny().IsMax)
        Purchase(dormEnt, batch.Count, batch.TotalCostMs);
    else
        Purchase(dormEnt, 1, _dormService->GetPurchaseCostMs(power));
}

void DormPurchaseDollSystem::Purchase(QuorEnt dormEnt, int count, float costMs) {
    _moneyService->ChangeMs(-costMs, ESource::Dorm, _msChangedEv);
    for (int i = 0; i < count; ++i) {
        _dorms.Get(dormEnt).AttachedDollsEnts.push_back(DollsHelper::Create(_ecs, _dolls, 1, dormEnt));
        _dollsValidateCmd.Add();
    }
    _purchasedEv.Add().Set(count, costMs);
}

} // namespace Game
