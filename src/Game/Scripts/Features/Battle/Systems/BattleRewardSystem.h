/*
 * Declares a system that reads two kinds of battle events and passes the rewards on to the money
 * service.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;
class MoneyService;
class WorldMsHints;

/// Pays for passed waves, and for the dead of both sides.
class BattleRewardSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    IQuorSignalRead<BattleUnitDeathEv> _unitDeathEv;
    IQuorSignalRead<BattleWavePassedEv> _wavePassedEv;
    // Handed to the money service with each payment, rather than written to by this system itself.
    IQuorSignalWrite<MsChangedEv> _msChangedEv;
    QuorService<MoneyService> _moneyService;
    QuorService<LocService> _locService;
    // Not injected like the fields above: Init takes it from the world, so it has to run before
    // the first Run.
    Ref<WorldMsHints> _msHints;

    QUOR_INJECT(BattleRewardSystem, _unitDeathEv, _wavePassedEv, _msChangedEv, _moneyService, _locService)
};

} // namespace Game
