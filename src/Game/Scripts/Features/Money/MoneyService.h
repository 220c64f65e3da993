#pragma once

#include "Game/Scripts/Features/Money/MoneyEntries.h"
#include "Game/Scripts/Models/ModelGame.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;

/// The player's money.
class MoneyService final : public QuorServiceBase {
public:
    float Ms() const { return _model->Ms; }

    /// Changes the balance and announces it through `ev`. Throws rather than go below zero.
    void ChangeMs(float delta, ESource source, IQuorSignalWrite<MsChangedEv> ev);
    /// Sets the balance that the current location starts with, without announcing it.
    void Reset();

private:
    void InitImpl(IQuorServicesInitData& initData, IQuorServicesContext& services) override;

    ModelPlayer* _model = nullptr;
    QuorServiceLazy<LocService> _locService;

    QUOR_SERVICE(MoneyService)
};

} // namespace Game
