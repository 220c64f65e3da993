/*
 * Stores which steps are done, times them and answers what may be dragged. Start notes the time,
 * and End sets the flag in the model before it sends the event with the duration.
 */
#include "Game/Scripts/Features/Tutorial/TutorialService.h"

#include "Game/Scripts/Globals/Logging.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Engine.h"

#include <algorithm>

namespace Game {

void TutorialService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext&) {
    auto& ctx = initData.As<ICtxForServices>();
    _model = &ctx.Models().Game->Tutorial.value();
    _time = &ctx.GetEngine().Time();
    // Without saved flags, one false flag per step is created. When the tutorial is to be skipped,
    // all are set to true, replacing any saved progress.
    if (_model->TutorialIdToCompletedFlag.empty() || ctx.IsSkipTutorial())
        _model->TutorialIdToCompletedFlag.assign(EnumCount<ETutorialId>(), ctx.IsSkipTutorial());
}

void TutorialService::Start(ETutorialId id) {
    _tutorialStartTime = _time->Now();
    QuorLogger::Info(QA::ELogTag::Tutorial, fmt::format("{} started", EnumName(id)));
}

void TutorialService::End(ETutorialId id, IQuorSignalWrite<TutorialEndedEv> ev, std::string_view outcome) {
    // The id is the index, so reordering the enum would assign saved flags to other steps.
    At(_model->TutorialIdToCompletedFlag, static_cast<int>(id)) = true;
    ev.Add().Set(id, static_cast<float>(_time->Now() - _tutorialStartTime));
    QuorLogger::Info(QA::ELogTag::Tutorial, fmt::format("{} {}", EnumName(id), outcome));
}

bool TutorialService::IsDollDragAllowed(QuorEnt dollEnt) const {
    // An empty list allows no doll.
    return std::ranges::count(_drag.AllowedDollsEnts, dollEnt) > 0;
}

bool TutorialService::IsMergeOnDragAllowed(QuorEnt dollEnt) const {
    return std::ranges::count(_drag.AllowedMergeEnts, dollEnt) > 0;
}

void TutorialService::DisableDragToMinesExcept(std::optional<QuorEnt> allowedMineEnt,
                                               std::optional<int> allowedMineSlotIdx) {
    // Replaces the mine and slot allowed before; the other restrictions stay as they are.
    _drag.IsMinesDisabled = true;
    _drag.AllowedMineEnt = allowedMineEnt;
    _drag.AllowedMineSlotIdx = allowedMineSlotIdx;
}

} // namespace Game
