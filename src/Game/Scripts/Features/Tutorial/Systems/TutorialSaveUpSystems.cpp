/*
 * Decides when a step that needs savings may begin. Each AssessPurchase first checks whether its
 * goal is already reached, then hands the price to StartOnceAffordable, which compares it with the
 * balance. A verdict of Wait shows and restricts nothing, and the question is put again in a later
 * run.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialSaveUpSystems.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

TutorialStepSystem::EVerdict TutorialSaveUpSystem::StartOnceAffordable(float costMs) const {
    if (costMs <= _moneyService->Ms())
        return EVerdict::Start;
    // Dolls in the barrack earn nothing, and can't leave it before the last step.
    if (!_barrackDollsFilter.IsEmpty() && _barrackDollsFilter.Count() == _dollsFilter.Count())
        return SkipImpossible("no dolls to earn with");
    return EVerdict::Wait;
}

TutorialStepSystem::EVerdict TutorialPurchaseMineSystem::AssessPurchase() {
    const MineComp& mine = _mines.Get(MineView().Ent());
    // The first mine's step teaches level 2, so level 1 goes on to the checks below and level 2 or
    // higher skips the step.
    if (mine.Lvl >= _taughtLvl)
        return EVerdict::Skip;
    // No wave is passed before the last step.
    if (mine.IsMaxLvl() || mine.NextLvlReqWaveIdx() > _battleService->WaveIdx())
        return SkipImpossible("mine lvl is not for sale");
    // The top level was ruled out above, so there is a next level to price.
    return StartOnceAffordable(mine.NextLvlCostMs());
}

void TutorialPurchaseMineSystem::Begin() {
    Highlight(MineView().TutorialLvlPurchaseBtn());
}

WorldLocMine& TutorialPurchaseMineSystem::MineView() const {
    return *At(Loc().Mines().All(), _mineIdx);
}

TutorialStepSystem::EVerdict Tutorial12UnlockClosetSystem::AssessPurchase() {
    return _closetService->IsUnlocked() ? EVerdict::Skip : StartOnceAffordable(_closetService->UnlockCostMs());
}

void Tutorial12UnlockClosetSystem::Begin() {
    Highlight(Loc().Closet().TutorialUnlockBtn());
}

} // namespace Game
