#pragma once

#include "Game/Scripts/Features/Offline/OfflineEntries.h"
#include "quorframework/Quor.h"

namespace PelluxModules {
class OfflineManager;
}

namespace Game {

/// Announces the time that the player was away, once the network clock knows it.
class OfflineSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    IQuorSignalWrite<OfflineSecsEv> _offlinePassedSecsEv;
    PelluxModules::OfflineManager* _offlineManager = nullptr;

    QUOR_INJECT(OfflineSystem, _offlinePassedSecsEv)
};

} // namespace Game
