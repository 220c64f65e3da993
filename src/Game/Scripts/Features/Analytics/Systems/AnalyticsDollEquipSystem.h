#pragma once

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"
#include "Game/Scripts/Features/Res/ResEntries.h"

namespace Game {

class ResService;

/// Reports each resource that the closet takes for equipping a doll.
class AnalyticsDollEquipSystem final : public AnalyticsSystemBase {
public:
    void Run() override;

private:
    IQuorSignalRead<ResChangedEv> _resChangedEv;
    QuorService<ResService> _resService;
    QuorService<LocService> _locService;
    QuorService<BattleService> _battleService;

    QUOR_INJECT(AnalyticsDollEquipSystem, _resChangedEv, _resService, _locService, _battleService)
};

} // namespace Game
