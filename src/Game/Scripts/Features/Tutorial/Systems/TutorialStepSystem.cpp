/*
 * Drives one tutorial step from waiting to completion. In each run an unfinished step either tries
 * to start, starts over because the location changed, or advances. TryStart asks for a verdict
 * only once the previous step is completed, and sets the general restrictions before Begin loosens
 * them. Release takes back restrictions, overlay and highlights. The restrictions live in
 * TutorialService, which the steps share, so only one step at a time may hold them.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialStepSystem.h"

#include "Game/Scripts/Configs/ConfigTutorial.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Globals/Logging.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/Tutorial/UiTutorialElement.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialElement.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialOverlay.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Game {

void TutorialStepSystem::Init(IQuorSystemsInitData& initData) {
    const auto& ctx = initData.As<ICtxForSystems>();
    _config = &*ctx.Configs().Tutorial;
    _world = ctx.World();
    _controlsLoc = Loc();
    // A step finished in an earlier session leaves its controls open from the outset.
    SetControlsLocked(!_tutorialService->IsCompleted(_currId));
}

void TutorialStepSystem::Run() {
    if (_tutorialService->IsCompleted(_currId))
        return;

    // A location is built with all its controls open.
    if (_controlsLoc.Get() != &Loc()) {
        // Remembering the location makes the lock apply once per location, and not in every run.
        _controlsLoc = Loc();
        SetControlsLocked(true);
    }

    if (!_startLoc) {
        TryStart();
    } else if (_startLoc->Get() != &Loc()) {
        // Whatever the step pointed at is gone, so it begins again.
        Release();
        // With no start location the next run goes to TryStart, so the new location gets a fresh
        // verdict, which may also be Wait or Skip.
        _startLoc.reset();
    } else if (Advance()) {
        _tutorialService->Complete(_currId, _tutorialEndedEv);
        // Lifted in the same run as the completion: done later, this would wipe the shared
        // restrictions that the next step sets when it starts.
        Release();
        SetControlsLocked(false);
    }

    // Once is not enough: the wheel gets past the overlay, and could carry the step out of view for good.
    if (_isShown)
        MoveCamera(_view);
}

std::optional<ETutorialId> TutorialStepSystem::PrevId() const {
    if (_currId == ETutorialId::T1PurchaseDolls)
        return std::nullopt;
    // Relies on the ids being consecutive and in play order: T3DragToMineWood is 2, so it waits
    // for 1, T2MergeDormDolls.
    return static_cast<ETutorialId>(static_cast<int>(_currId) - 1);
}

void TutorialStepSystem::TryStart() {
    if (PrevId() && !_tutorialService->IsCompleted(*PrevId()))
        return;

    const EVerdict verdict = Assess();
    if (verdict == EVerdict::Skip) {
        // Nothing has been shown or restricted yet, so the controls are handed over without a
        // Release.
        _tutorialService->Skip(_currId, _tutorialEndedEv);
        SetControlsLocked(false);
    } else if (verdict == EVerdict::Start) {
        _tutorialService->Start(_currId);
        // Has to come before Begin, because it replaces the whole set of restrictions and would
        // drop allowances already made.
        _tutorialService->DisableAllDrag();
        Overlay().Show();
        // From the next run on, this makes Run call Advance instead of TryStart.
        _startLoc = Loc();
        _isShown = true;
        Begin();
    }
}

// Leaves the start location and the completed flag alone, so a step that calls this early is still
// advanced until it is done. Run then calls it again, and the highlight lists are empty by that
// time.
void TutorialStepSystem::Release() {
    _isShown = false;
    _tutorialService->EnableAllDrag();
    _tutorialService->EnableAutoMergeOnCollide();
    _tutorialService->UnForceDollSpawnPos();
    Overlay().Hide();
    ClearHighlights();
}

void TutorialStepSystem::MoveCamera(EView view) {
    if (view == EView::Top)
        _cameraMoveCmd.Add().SetTopBorder();
    else
        _cameraMoveCmd.Add().SetBotBorder();
}

void TutorialStepSystem::Highlight(UiTutorialElement& element) {
    element.Highlight(_config->SortingLayerId);
    _highlightedButtons.emplace_back(element);
}

void TutorialStepSystem::Highlight(WorldTutorialElement& element) {
    element.Highlight(_config->SortingLayerId);
    // An element highlighted repeatedly is listed once, so the list doesn't grow and it is
    // unhighlighted once.
    if (std::ranges::count(_highlightedObjects, Ref(element)) == 0)
        _highlightedObjects.emplace_back(element);
}

void TutorialStepSystem::Reveal(SceneObject& object) {
    object.SetActive(true);
    // Only the latest object is remembered, and only that one is hidden by ClearHighlights.
    _revealedObject = object;
}

void TutorialStepSystem::ClearHighlights() {
    // Each list is emptied as it is taken, and a reference that no longer holds an element is
    // passed over.
    for (const Ref<UiTutorialElement>& element : std::exchange(_highlightedButtons, {}))
        if (element)
            element->UnHighlight();
    for (const Ref<WorldTutorialElement>& element : std::exchange(_highlightedObjects, {}))
        if (element)
            element->UnHighlight();
    if (const Ref<SceneObject> object = std::exchange(_revealedObject, {}))
        object->SetActive(false);
}

TutorialStepSystem::EVerdict TutorialStepSystem::SkipImpossible(std::string_view reason) {
    QuorLogger::Warn(QA::ELogTag::Tutorial, reason);
    return EVerdict::Skip;
}

void TutorialStepSystem::LogState(std::string_view stateName) const {
    QuorLogger::Info(QA::ELogTag::Tutorial, fmt::format("{} state {}", EnumName(_currId), stateName));
}

WorldLoc& TutorialStepSystem::Loc() const {
    return _world->Loc();
}

WorldTutorialOverlay& TutorialStepSystem::Overlay() const {
    return _world->Tutorial();
}

bool TutorialStepSystem::IsDormFull() const {
    return _dormDollsFilter.Count() >= _dormService->DormDollsMaxCount();
}

bool TutorialStepSystem::IsDollPriceless() const {
    // The power is taken over all dolls in the filter, not just those in the dorm.
    return !std::isfinite(_dormService->GetPurchaseCostMs(DollsHelper::GetAlivePower(_dollsFilter, _dolls)));
}

std::optional<TutorialHelper::DollPair> TutorialStepSystem::TryFindTwoNewDolls() const {
    return TutorialHelper::TryFindTwoDollsWithLvl(1, _dolls, _dormDollsFilter);
}

void TutorialStepSystem::TopUpForDolls(int count, IQuorSignalWrite<MsChangedEv> msChangedEv) {
    TutorialHelper::ValidateMsForDollPurchase(count, *_dormService, *_moneyService, _dolls, _dollsFilter, msChangedEv);
}

} // namespace Game
