/*
 * Declares the purchase step between the unlock command and the rest of the feature. ClosetService
 * keeps the lasting flag, while the event marks the moment of purchase.
 */
#pragma once

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class ClosetService;
class MoneyService;

/// Buys the closet on command, when the money suffices.
class ClosetUnlockSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override {}
    void Run() override;

private:
    IQuorSignalRead<ClosetUnlockCmd> _unlockCmd;
    // Sent only for a completed purchase; a refused command leaves no signal.
    IQuorSignalWrite<ClosetUnlockedEv> _unlockedEv;
    IQuorSignalWrite<MsChangedEv> _msChangedEv;
    QuorService<MoneyService> _moneyService;
    QuorService<ClosetService> _closetService;

    QUOR_INJECT(ClosetUnlockSystem, _unlockCmd, _unlockedEv, _msChangedEv, _moneyService, _closetService)
};

} // namespace Game
