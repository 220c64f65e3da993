#pragma once

#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "engine/Physics/Collider.h"
#include "quorframework/Quor.h"
#include "uikit/Display/DisplayHandler.h"

namespace Game {

class ClosetService;
class LocService;
class TutorialService;
class WorldCtx;

/// Lets the player carry a doll between the dorm, the mines and the closet, and merge it into an equal one.
/// It only records where a doll now stands; the place's own system gives it its tag and view later in the same run.
class DollDragSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void TryBeginDrag();
    void ContinueDrag();
    void EndDrag();
    void Drop(QuorEnt dollEnt, Vector2 pos);

    /// Each of these tells whether the place took the doll.
    bool TryDropInDorm(QuorEnt dollEnt, Vector2 pos);
    bool TryDropInMines(QuorEnt dollEnt, Vector2 pos);
    bool TryDropInFirstEmptySlot(QuorEnt dollEnt);
    bool TryDropInCloset(QuorEnt dollEnt, Vector2 pos);
    /// Into a spot that holds one doll: it merges into the occupant, or else sends that one to where it came from.
    void DropInSpot(QuorEnt dollEnt, QuorEnt placeEnt, int slotIdx, std::optional<QuorEnt> occupantEnt);

    /// Among the attached dolls with a Trigger at `pos`, the nearest that `isWanted`.
    template <class Trigger, class Predicate>
    std::optional<QuorEnt> FindDollAt(Vector2 pos, Predicate isWanted);
    bool IsAttached(QuorEnt dollEnt) const;
    bool CanMerge(QuorEnt dollEnt, QuorEnt partnerEnt) const;
    void MergeInto(QuorEnt dollEnt, QuorEnt partnerEnt);

    /// Tests no capacity.
    void Attach(QuorEnt dollEnt, QuorEnt placeEnt, int slotIdx);
    void Detach(QuorEnt dollEnt);

    IQuorSignalWrite<DollDragStartedEv> _dragStartedEv;
    IQuorSignalWrite<DollDragEndedEv> _dragEndedEv;
    IQuorSignalWrite<DollLvlChangedEv> _lvlChangedEv;
    IQuorSignalWrite<DormDollsValidateCmd> _dormValidateCmd;
    IQuorSignalWrite<MineDollsValidateCmd> _mineValidateCmd;
    IQuorSignalWrite<ClosetDollsValidateCmd> _closetValidateCmd;
    IQuorCompGet<DollComp> _dolls;
    IQuorCompGet<DormComp> _dorms;
    IQuorCompGet<MineComp> _mines;
    IQuorCompGet<ClosetComp> _closets;
    IQuorCompFull<DormDollComp> _dormDolls;
    IQuorCompFull<MineDollComp> _mineDolls;
    IQuorCompFull<ClosetDollComp> _closetDolls;
    IQuorCompFull<DraggedDollComp> _draggedDolls;
    QuorFilter<DormComp> _dormsFilter;
    QuorFilter<MineComp> _minesFilter;
    QuorFilter<ClosetComp> _closetsFilter;
    QuorEcsHandle _ecs;
    QuorService<LocService> _locService;
    QuorService<ClosetService> _closetService;
    QuorService<TutorialService> _tutorialService;
    Ref<Engine> _engine;
    Ref<DisplayHandler> _displayHandler;
    Ref<WorldCtx> _world;

    std::optional<QuorEnt> _dragDollEnt;
    Ref<WorldDollBase> _dragDollView;
    std::array<Ref<Collider>, 8> _temp;

    QUOR_INJECT(DollDragSystem, _dragStartedEv, _dragEndedEv, _lvlChangedEv, _dormValidateCmd, _mineValidateCmd,
                _closetValidateCmd, _dolls, _dorms, _mines, _closets, _dormDolls, _mineDolls, _closetDolls,
                _draggedDolls, _dormsFilter, _minesFilter, _closetsFilter, _ecs, _locService, _closetService,
                _tutorialService)
};

} // namespace Game
