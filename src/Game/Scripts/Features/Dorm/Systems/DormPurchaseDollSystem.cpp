/*
 * Turns a buy command into new level-1 dolls. Run asks the service how many the balance and the
 * places allow; Purchase then takes the money, creates and attaches the dolls and raises the
 * events.
 */
#include "Game/Scripts/Features/Dorm/Systems/DormPurchaseDollSystem.h"

#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"

namespace Game {

void DormPurchaseDollSystem::Run() {
    if (_purchaseCmd.IsEmpty())
        return;

    const QuorEnt dormEnt = _dormsFilter.GetAny();
    const int placesTaken = DollsHelper::CountDormPlacesTaken(dormEnt, _dorms, _draggedDollsFilter, _dolls);
    const int power = DollsHelper::GetAlivePower(_dollsFilter, _dolls);
    const DormService::Batch batch = _dormService->GetPurchaseReadyDollsCount(_moneyService->Ms(), power, placesTaken);
    if (batch.Count == 0)
        return;

    // One command is read per run, so several at once make a single purchase.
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
    // One event covers the batch: three dolls bought together report a count of 3 and their total
    // cost.
    _purchasedEv.Add().Set(count, costMs);
}

} // namespace Game
