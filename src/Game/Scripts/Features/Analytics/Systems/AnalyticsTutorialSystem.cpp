/*
 * Logs each ended tutorial by id and duration, one record per signal.
 */
#include "Game/Scripts/Features/Analytics/Systems/AnalyticsTutorialSystem.h"

namespace Game {

void AnalyticsTutorialSystem::Run() {
    for (const TutorialEndedEv& ev : _tutorialEndedEv)
        _manager->LogTutorialPassed(ev.Id, ev.Duration);
}

} // namespace Game
