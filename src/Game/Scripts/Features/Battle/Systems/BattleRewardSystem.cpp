/*
 * Death and wave events are turned into payments through the money service, each with its own
 * source. Only deaths also launch a hint, at the place where the unit fell.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleRewardSystem.h"

#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Hints/WorldMsHints.h"
#include "Game/Scripts/World/WorldCtx.h"

namespace Game {

void BattleRewardSystem::Init(IQuorSystemsInitData& initData) {
    _msHints = initData.As<ICtxForSystems>().World().MsHints();
}

void BattleRewardSystem::Run() {
    for (const BattleUnitDeathEv& ev : _unitDeathEv) {
        // A unit with no reward causes neither a payment nor a hint.
        if (ev.RewardMs > 0) {
            _moneyService->ChangeMs(ev.RewardMs, ESource::BattleUnits, _msChangedEv);
            _msHints->Launch(ev.RewardMs, ev.Pos);
        }
    }
    for (const BattleWavePassedEv& ev : _wavePassedEv) {
        // The index points into the waves of the current location, so the event has to be handled
        // while that location is still the current one.
        const float reward = At(_locService->Loc().Waves, ev.PassedWaveIdx).RewardMs;
        if (reward > 0)
            _moneyService->ChangeMs(reward, ESource::BattleWave, _msChangedEv);
    }
}

} // namespace Game
