/*
 * Works directly on the balance in the player's model and keeps no copy.
 */
#include "Game/Scripts/Features/Money/MoneyService.h"

#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void MoneyService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) {
    auto& ctx = initData.As<ICtxForServices>();
    _model = &ctx.Models().Game->Player.value();
    _locService = services.GetLazy<LocService>();
    // Reset reads the location's starting money, so _locService has to be set first.
    if (ctx.IsNewGame())
        Reset();
}

void MoneyService::ChangeMs(float delta, ESource source, IQuorSignalWrite<MsChangedEv> ev) {
    // Checked before anything is written, so a throw leaves the balance unchanged and sends no
    // event. Spending 30 out of 30 is allowed.
    if (Ms() + delta < 0)
        throw Exception("cannot change ms {} by {}", Ms(), delta);
    _model->Ms += delta;
    ev.Add().Set(delta, source);
}

void MoneyService::Reset() {
    _model->Ms = static_cast<float>(_locService->Loc().StartMs);
}

} // namespace Game
