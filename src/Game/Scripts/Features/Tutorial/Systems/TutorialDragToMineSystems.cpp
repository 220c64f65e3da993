/*
 * Runs three steps that bring dolls to the first mine: one fills slot 0 through the distributor,
 * one merges a dorm doll into the miner there, and one fills slot 1. AssessDolls reads the slots
 * to tell a step already done from one that can't be done, Begin narrows down where a doll may be
 * dropped, and Advance repeats the hint until the result shows.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragToMineSystems.h"

#include "Game/Scripts/World/Dolls/WorldMineDoll.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Scene/SceneObject.h"

namespace Game {

namespace {

constexpr int FirstSlot = 0;
constexpr int SecondSlot = 1;
/// What two bought dolls merge into.
constexpr int MergedLvl = 2;

} // namespace

WorldLocMine& TutorialDragToMineSystem::MineView() const {
    return *At(Loc().Mines().All(), 0);
}

const MineComp& TutorialDragToMineSystem::Mine() const {
    return _mines.Get(MineView().Ent());
}

// The count is compared first, so at a mine with one slot index 1 gives none and never reaches the
// lookup.
std::optional<QuorEnt> TutorialDragToMineSystem::Miner(int slotIdx) const {
    return slotIdx < Mine().SlotsCount() ? At(Mine().SlotIdxToAttachedDollEnt, slotIdx) : std::nullopt;
}

TutorialStepSystem::EVerdict Tutorial3MergeDormDollsSystem::AssessDolls() {
    if (Miner(FirstSlot))
        return EVerdict::Skip;
    return StartWith(TutorialHelper::TryFindDollWithLvl(MergedLvl, _dolls, _dormDollsFilter), "no dolls to merge");
}

void Tutorial3MergeDormDollsSystem::Begin() {
    TeachDrag();
    _tutorialService->DisableDragToMinesExceptDistributor();
    Reveal(Loc().Mines().TutorialDistributor());
}

bool Tutorial3MergeDormDollsSystem::Advance() {
    // The signal may stand for another change at the mines, so the slot itself must hold a doll
    // too.
    if (!_minesDollsChangedEv.IsEmpty() && Miner(FirstSlot))
        return true;
    HintDrag(Loc().Mines().TutorialDistributor().Position());
    return false;
}

TutorialStepSystem::EVerdict Tutorial6MergeMineDollsSystem::AssessDolls() {
    const std::optional<QuorEnt> miner = Miner(FirstSlot);
    if (!miner)
        return SkipImpossible("no doll at mine");
    const int minerLvl = _dolls.Get(*miner).Lvl;
    // The miner's level settles the case: 3 is past this merge and skips the step, 1 is too low
    // and makes it impossible, and 2 goes on to look for a level 2 partner in the dorm.
    if (minerLvl > MergedLvl)
        return EVerdict::Skip;
    if (minerLvl < MergedLvl)
        return SkipImpossible(fmt::format("doll at mine lvl {}", minerLvl));
    return StartWith(TutorialHelper::TryFindDollWithLvl(MergedLvl, _dolls, _dormDollsFilter),
                     "no doll with lvl 2 at dorm");
}

void Tutorial6MergeMineDollsSystem::Begin() {
    TeachDrag();
    _tutorialService->DisableDragToMinesExcept(MineView().Ent(), FirstSlot);
    Highlight(MinerView().Tutorial());
}

bool Tutorial6MergeMineDollsSystem::Advance() {
    if (!_dollLvlChangedEv.IsEmpty())
        return true;
    HintDrag(MinerView().Position());
    return false;
}

// An empty slot makes value() throw, so this needs a miner in slot 0, which AssessDolls has made
// sure of before the start.
WorldMineDoll& Tutorial6MergeMineDollsSystem::MinerView() const {
    return *_dolls.Get(Miner(FirstSlot).value()).ViewAs<WorldMineDoll>();
}

TutorialStepSystem::EVerdict Tutorial10DragToMineWoodSystem::AssessDolls() {
    if (Miner(SecondSlot))
        return EVerdict::Skip;
    // The count is compared here because Miner gives none both for an empty slot and for a missing
    // one.
    return SecondSlot < Mine().SlotsCount() ? StartWithBestDoll() : SkipImpossible("no second slot at mine");
}

void Tutorial10DragToMineWoodSystem::Begin() {
    TeachDrag();
    _tutorialService->DisableDragToMinesExcept(MineView().Ent(), SecondSlot);
    Highlight(MineView().GetTutorialSlot(SecondSlot));
}

bool Tutorial10DragToMineWoodSystem::Advance() {
    if (!_minesDollsChangedEv.IsEmpty() && Miner(SecondSlot))
        return true;
    HintDrag(MineView().GetSlotPos(SecondSlot));
    return false;
}

// This concerns the mine at index 1, not the one at index 0 that the doll is dragged to.
void Tutorial10DragToMineWoodSystem::SetControlsLocked(bool isLocked) {
    At(Loc().Mines().All(), 1)->TutorialLvlPurchaseBtn().GetObject().SetActive(!isLocked);
}

} // namespace Game
