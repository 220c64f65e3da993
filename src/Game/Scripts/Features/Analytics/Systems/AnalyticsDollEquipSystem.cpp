/*
 * Logs the resource changes whose source is the closet and skips the rest.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsDollEquipSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Res/ResService.h"

namespace Game {

void AnalyticsDollEquipSystem::Run() {
    // The count is read while logging, so two changes of one type in a run report the same count.
    for (const ResChangedEv& ev : _resChangedEv)
        if (ev.Source == ESource::Closet)
            _manager->LogDollEquipped(StageOf(*_locService, _battleService->WaveIdx()), *ev.Type,
                                      _resService->GetCount(ev.Type));
}

} // namespace Game
