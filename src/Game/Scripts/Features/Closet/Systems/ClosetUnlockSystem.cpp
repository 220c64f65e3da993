/*
 * Takes the price and marks the closet as bought in one run, then announces it.
 */
#include "Game/Scripts/Features/Closet/Systems/ClosetUnlockSystem.h"

#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"

namespace Game {

void ClosetUnlockSystem::Run() {
    // A repeated command after the purchase must not charge again.
    if (_unlockCmd.IsEmpty() || _closetService->IsUnlocked())
        return;
    const float costMs = _closetService->UnlockCostMs();
    // Money equal to the price suffices.
    if (costMs > _moneyService->Ms())
        return;

    _moneyService->ChangeMs(-costMs, ESource::Closet, _msChangedEv);
    _closetService->SetUnlocked();
    _unlockedEv.Add();
}

} // namespace Game
