/*
 * Answers what dolls cost and how many fit, using the current location's config, while the dorm's
 * snapshot lives in the game model.
 */
#include "Game/Scripts/Features/Dorm/DormService.h"

#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void DormService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) {
    _model = &initData.As<ICtxForServices>().Models().Game->Dorm.value();
    _locService = services.GetLazy<LocService>();
}

int DormService::DollLvlToPower(int lvl) {
    if (lvl < 1 || lvl > MaxPowerLvl)
        throw ArgumentError("doll level {} has no power", lvl);
    // Doubles with the level: 1 gives 1, 4 gives 8.
    return 1 << (lvl - 1);
}

int DormService::DormDollsMaxCount() const {
    return _locService->Loc().Dorm->DollsCountMax;
}

float DormService::GetPurchaseCostMs(int aliveDollsPower) const {
    return _locService->Loc().Dorm->GetPurchaseCostMs(aliveDollsPower);
}

// A bought doll adds 1 to the power, so the price is asked anew for each. With 25 in hand and
// prices of 10, 12 and 14, the count is 2, the total 22 and the next total 36.
DormService::Batch DormService::GetPurchaseReadyDollsCount(float ms, int aliveDollsPower, int dormDollsCount) const {
    const int freePlaces = DormDollsMaxCount() - dormDollsCount;
    if (freePlaces <= 0)
        return {.TotalNextCostMs = GetPurchaseCostMs(aliveDollsPower)};

    Batch batch;
    for (; batch.Count < freePlaces; ++batch.Count) {
        batch.TotalNextCostMs += GetPurchaseCostMs(aliveDollsPower + batch.Count);
        if (ms < batch.TotalNextCostMs)
            break;
        batch.TotalCostMs = batch.TotalNextCostMs;
    }
    return batch;
}

} // namespace Game
