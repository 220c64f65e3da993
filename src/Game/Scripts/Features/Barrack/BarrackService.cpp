/*
 * Answers from the current location's config how many slots there are and which wave each needs,
 * and finds the saved model.
 */
#include "Game/Scripts/Features/Barrack/BarrackService.h"

#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void BarrackService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) {
    // The barrack model must exist by now, since value() throws on an empty optional.
    _model = &initData.As<ICtxForServices>().Models().Game->Barrack.value();
    _locService = services.GetLazy<LocService>();
}

int BarrackService::SlotsCount() const {
    return Count(_locService->Loc().BarrackSlotToReqWaveIdx);
}

int BarrackService::GetReqWaveIdx(int slotIdx) const {
    return At(_locService->Loc().BarrackSlotToReqWaveIdx, slotIdx);
}

} // namespace Game
