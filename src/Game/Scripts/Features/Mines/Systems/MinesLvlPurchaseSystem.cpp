#include "Game/Scripts/Features/Mines/Systems/MinesLvlPurchaseSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"

namespace Game {

void MinesLvlPurchaseSystem::Run() {
    if (_purchaseCmd.IsEmpty())
        return;
    // The mine is gone when the location changed in the frame of the tap.
    const QuorEnt mineEnt = _purchaseCmd.GetAny().Ent;
    if (!_mines.Has(mineEnt))
        return;
    MineComp& mine = _mines.Get(mineEnt);
    if (!mine.IsNextLvlAvailable(_battleService->WaveIdx()) || mine.NextLvlCostMs() > _moneyService->Ms())
        return;

    const float costMs = mine.NextLvlCostMs();
    _moneyService->ChangeMs(-costMs, ESource::Mine, _msChangedEv);
    ++mine.Lvl;
    _purchasedEv.Add().Set(mineEnt, mine.Config, costMs);
}

} // namespace Game
