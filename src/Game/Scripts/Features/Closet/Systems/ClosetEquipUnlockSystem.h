#pragma once

#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;
class ClosetService;

/// Announces the armors, and then the weapons, that a passed wave makes available.
class ClosetEquipUnlockSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    IQuorSignalRead<BattleWavePassedEv> _battleWavePassedEv;
    IQuorSignalWrite<ClosetEquipUnlockedEv> _closetEquipUnlockedEv;
    QuorService<ClosetService> _closetService;
    QuorService<BattleService> _battleService;

    QUOR_INJECT(ClosetEquipUnlockSystem, _battleWavePassedEv, _closetEquipUnlockedEv, _closetService, _battleService)
};

} // namespace Game
