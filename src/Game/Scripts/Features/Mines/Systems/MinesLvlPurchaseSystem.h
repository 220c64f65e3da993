#pragma once

#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class MoneyService;

/// Sells a mine's next level. A purchase that the wave or the balance doesn't allow is dropped silently.
class MinesLvlPurchaseSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    IQuorSignalRead<MineLvlPurchaseCmd> _purchaseCmd;
    IQuorSignalWrite<MineLvlPurchasedEv> _purchasedEv;
    IQuorSignalWrite<MsChangedEv> _msChangedEv;
    IQuorCompGet<MineComp> _mines;
    QuorService<MoneyService> _moneyService;
    QuorService<BattleService> _battleService;

    QUOR_INJECT(MinesLvlPurchaseSystem, _purchaseCmd, _purchasedEv, _msChangedEv, _mines, _moneyService, _battleService)
};

} // namespace Game
