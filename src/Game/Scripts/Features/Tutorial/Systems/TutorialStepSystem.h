#pragma once

#include "Game/Scripts/Features/Camera/CameraEntries.h"
#include "Game/Scripts/Features/Tutorial/TutorialHelper.h"
#include "Game/Scripts/Features/Tutorial/TutorialService.h"

namespace Loom {
class SceneObject;
}

namespace Game {

class UiTutorialElement;
class WorldCtx;
class WorldLoc;
class WorldTutorialElement;
class WorldTutorialOverlay;
struct ConfigTutorial;

/// What every step of the tutorial does. It waits for the step before it, and then is either skipped or shown until the
/// player has done what it asks. Only being done is saved, so a step must cope with whatever world it finds.
///
/// While a step is shown the overlay is up, the camera is held, and no doll can be dragged unless the step allows it.
/// Its restrictions and highlights are all taken back for it.
class TutorialStepSystem : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

    ETutorialId CurrId() const { return _currId; }
    /// The step that this one waits for; none for the first.
    std::optional<ETutorialId> PrevId() const;

protected:
    enum class EVerdict { Wait, Skip, Start };
    enum class EView { Bottom, Top };

    explicit TutorialStepSystem(ETutorialId id, EView view = EView::Bottom) : _currId(id), _view(view) {}

    /// Asked in every run between the end of the previous step and the start of this one.
    virtual EVerdict Assess() = 0;
    /// Highlights and allows what the step teaches. Called in the run in which Assess said Start.
    virtual void Begin() = 0;
    /// Called in every later run; tells whether the step is completed.
    virtual bool Advance() = 0;
    /// Withholds or hands over the controls that the step introduces. They are handed over however the step ends.
    virtual void SetControlsLocked(bool /*isLocked*/) {}

    bool IsShown() const { return _isShown; }
    /// Gives the game back to the player, for a step that has to do so before it is completed.
    void Release();
    void MoveCamera(EView view);

    void Highlight(UiTutorialElement& element);
    void Highlight(WorldTutorialElement& element);
    /// Shows an object that is there only for this step.
    void Reveal(SceneObject& object);
    void ClearHighlights();

    /// The verdict on a step that can't be done in the world as it is. Logs `reason` as a warning.
    static EVerdict SkipImpossible(std::string_view reason);
    void LogState(std::string_view stateName) const;

    const ConfigTutorial& Config() const { return *_config; }
    WorldLoc& Loc() const;
    WorldTutorialOverlay& Overlay() const;

    bool IsDormFull() const;
    /// Whether the dolls alive are so strong that the next one's price is past every number, so none can be bought.
    bool IsDollPriceless() const;
    bool IsDollDragged() const { return !_draggedDollsFilter.IsEmpty(); }
    std::optional<TutorialHelper::DollPair> TryFindTwoNewDolls() const;
    void TopUpForDolls(int count, IQuorSignalWrite<MsChangedEv> msChangedEv);
    /// For every run that awaits a purchase: rounding can leave a top-up just short of the second doll.
    void KeepDollAffordable(IQuorSignalWrite<MsChangedEv> msChangedEv) { TopUpForDolls(1, msChangedEv); }

    IQuorCompGet<DollComp> _dolls;
    QuorFilter<DollComp> _dollsFilter;
    QuorFilter<DormDollComp> _dormDollsFilter;
    QuorService<TutorialService> _tutorialService;
    QuorService<MoneyService> _moneyService;

private:
    void TryStart();

    IQuorSignalWrite<TutorialEndedEv> _tutorialEndedEv;
    IQuorSignalWrite<CameraMoveCmd> _cameraMoveCmd;
    QuorFilter<DraggedDollComp> _draggedDollsFilter;
    QuorService<DormService> _dormService;

    ETutorialId _currId;
    EView _view;
    const ConfigTutorial* _config = nullptr;
    Ref<WorldCtx> _world;
    /// The location whose controls this step has set.
    Ref<WorldLoc> _controlsLoc;
    /// Where the step was started; none while it isn't.
    std::optional<Ref<WorldLoc>> _startLoc;
    bool _isShown = false;
    std::vector<Ref<UiTutorialElement>> _highlightedButtons;
    std::vector<Ref<WorldTutorialElement>> _highlightedObjects;
    Ref<SceneObject> _revealedObject;

    QUOR_INJECT(TutorialStepSystem, _dolls, _dollsFilter, _dormDollsFilter, _tutorialService, _moneyService,
                _tutorialEndedEv, _cameraMoveCmd, _draggedDollsFilter, _dormService)
};

} // namespace Game
