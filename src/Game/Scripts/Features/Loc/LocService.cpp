/*
 * Ties the location configs to the saved location and moves it on.
 */
#include "Game/Scripts/Features/Loc/LocService.h"

#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void LocService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext&) {
    auto& ctx = initData.As<ICtxForServices>();
    _configLocs = ctx.Configs().Locs;
    _model = &ctx.Models().Game->Loc.value();
    // A model still at 0 is put on the first location.
    if (_model->LocIdx == 0)
        _model->LocIdx = 1;
}

void LocService::ToNextLoc() {
    // Here the index stays and the repeat is counted.
    if (IsLastLoc())
        ++_model->RestartsCount;
    else
        ++_model->LocIdx;
}

} // namespace Game
