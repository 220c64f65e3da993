/*
 * Counts down the timer of each working doll and, when it runs out, pays money and a resource and
 * launches a hint at the doll. The amounts come from MineDollComp, as MinesDollsSystem set them,
 * and the resource type from the mine's config.
 */
#include "Game/Scripts/Features/Mines/Systems/MinesEarnSystem.h"

#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "Game/Scripts/World/Hints/WorldMinesHints.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "engine/Engine.h"

namespace Game {

void MinesEarnSystem::Init(IQuorSystemsInitData& initData) {
    const auto& ctx = initData.As<ICtxForSystems>();
    _hints = ctx.World().MinesHints();
    _time = &ctx.GetEngine().Time();
}

void MinesEarnSystem::Run() {
    for (QuorEnt dollEnt : _mineDollsFilter) {
        MineDollComp& miner = _mineDolls.Get(dollEnt);
        miner.SecsBeforeEarn -= _time->Delta();
        if (miner.SecsBeforeEarn > 0)
            continue;
        // The timer restarts from the full interval, so a doll pays at most once a frame and a
        // long frame isn't made up for with extra payouts.
        miner.SecsBeforeEarn = miner.EarnInterval;

        const DollComp& doll = _dolls.Get(dollEnt);
        // This lookup relies on a doll with MineDollComp being attached to a mine.
        const Asset<ConfigResType> res = _mines.Get(doll.AttachTargetEnt).Config->Res;
        _moneyService->ChangeMs(miner.EarnMsAmount, ESource::Mine, _msChangedEv);
        _resService->Change(res, miner.EarnResCount, ESource::Mine, _resChangedEv);
        _hints->Launch(res, miner.EarnResCount, miner.EarnMsAmount, doll.View->Position());
    }
}

} // namespace Game
