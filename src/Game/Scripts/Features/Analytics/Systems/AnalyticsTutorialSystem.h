/*
 * Declares the one signal reader here that needs no service, because the event itself holds all
 * that is logged.
 */
#pragma once

#include "Game/Scripts/Features/Analytics/Systems/AnalyticsSystemBase.h"
#include "Game/Scripts/Features/Tutorial/TutorialEntries.h"

namespace Game {

/// Reports each tutorial step that ends.
class AnalyticsTutorialSystem final : public AnalyticsSystemBase {
public:
    void Run() override;

private:
    IQuorSignalRead<TutorialEndedEv> _tutorialEndedEv;

    QUOR_INJECT(AnalyticsTutorialSystem, _tutorialEndedEv)
};

} // namespace Game
