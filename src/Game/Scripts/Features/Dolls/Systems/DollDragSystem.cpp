/*
 * Runs one drag at a time as a small state machine: with an empty hand, a pointer press looks for
 * a doll, and from then on Run moves the doll until the pointer is released. Picking up takes the
 * doll off its place's list and removes its tag, but its attach target keeps naming that place. A
 * drop offers the doll to the dorm, the mines and the closet in turn, and the old target serves as
 * the way back when none takes it. Changes to a place go through Attach and Detach, which also
 * send that place's validate command.
 */
#include "Game/Scripts/Features/Dolls/Systems/DollDragSystem.h"

#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dolls/DollsHelper.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/Dolls/WorldDollTriggers.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/Mines/WorldLocMines.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/SceneObject.h"

#include <limits>

namespace Game {

namespace {

// Stands for "no slot": stored for the dorm and the closet, which have none, and the start value
// for the slot aimed at in a mine.
constexpr int NoSlot = -1;

} // namespace

void DollDragSystem::Init(IQuorSystemsInitData& initData) {
    const auto& ctx = initData.As<ICtxForSystems>();
    _engine = ctx.GetEngine();
    _displayHandler = ctx.DisplayHandler();
    _world = ctx.World();
}

void DollDragSystem::Run() {
    if (_dragDollEnt)
        ContinueDrag();
    else if (_engine->Input().IsPointerDown())
        TryBeginDrag();
}

void DollDragSystem::TryBeginDrag() {
    // The tutorial's test is part of the search, so a forbidden doll on top does not hide an
    // allowed one beneath it.
    _dragDollEnt = FindDollAt<WorldDollDragBeginTrigger>(_displayHandler->CursorToWorldPos(), [this](QuorEnt ent) {
        return !_tutorialService->IsDollsDragDisabled() || _tutorialService->IsDollDragAllowed(ent);
    });
    if (!_dragDollEnt)
        return;

    _dragDollView = _dolls.Get(_dragDollEnt).View;
    _dragDollView->OnDragBegin();
    // Reads the attach target but leaves it as it is, so Drop can still send the doll back.
    Detach(*_dragDollEnt);
    _draggedDolls.Add(*_dragDollEnt);
    _dragStartedEv.Add();
}

void DollDragSystem::ContinueDrag() {
    // A location change takes the doll out of the player's hand.
    if (!_ecs->IsEntAlive(*_dragDollEnt)) {
        // The entity is gone, so there is nothing to drop or attach. The end signal still goes out
        // for those who saw the start.
        EndDrag();
        return;
    }

    const Vector2 pos = _displayHandler->CursorToWorldPos();
    _dragDollView->GetObject().SetPosition(pos);
    if (_engine->Input().IsPointerUp()) {
        Drop(*_dragDollEnt, pos);
        EndDrag();
    }
}

void DollDragSystem::EndDrag() {
    _dragDollEnt.reset();
    _dragDollView = {};
    _dragEndedEv.Add();
}

void DollDragSystem::Drop(QuorEnt dollEnt, Vector2 pos) {
    _dragDollView->OnDragEnd();
    _draggedDolls.Remove(dollEnt);
    // The first place that accepts ends the chain. After a merge the carried doll no longer
    // exists, so nothing below may touch it.
    if (TryDropInDorm(dollEnt, pos) || TryDropInMines(dollEnt, pos) || TryDropInCloset(dollEnt, pos))
        return;
    // No place took the doll, so it returns to where it was picked up, in a mine to the same slot.
    const DollComp& doll = _dolls.Get(dollEnt);
    Attach(dollEnt, doll.AttachTargetEnt, doll.AttachTargetSlotIdx);
}

bool DollDragSystem::TryDropInDorm(QuorEnt dollEnt, Vector2 pos) {
    if (!_world->Loc().Dorm().IsPosInDragBounds(pos))
        return false;

    // The carried doll lost its tag on pickup, so the search cannot return it as its own partner.
    const auto partnerEnt = FindDollAt<WorldDollMergeOnDragTrigger>(pos, [&](QuorEnt ent) {
        return CanMerge(dollEnt, ent) &&
               (!_tutorialService->IsMergeOnDragDisabled() || _tutorialService->IsMergeOnDragAllowed(ent));
    });
    if (partnerEnt) {
        MergeInto(dollEnt, *partnerEnt);
        return true;
    }

    const QuorEnt dormEnt = _dormsFilter.GetAny();
    const DormComp& dorm = _dorms.Get(dormEnt);
    // The carried doll is not on the list. With room for 10, a list of 9 takes it and a list of 10
    // refuses, after which Drop tries the other places.
    if (Count(dorm.AttachedDollsEnts) >= dorm.AttachedDollsMaxCount)
        return false;
    Attach(dollEnt, dormEnt, NoSlot);
    return true;
}

bool DollDragSystem::TryDropInMines(QuorEnt dollEnt, Vector2 pos) {
    const WorldLocMines& views = _world->Loc().Mines();
    const bool isRestricted = _tutorialService->IsDragToMinesDisabled();
    if (views.IsPosInDistributorDragBounds(pos)) {
        if (isRestricted && !_tutorialService->IsDragToMinesDistributorAllowed())
            return false;
        // When no mine has an empty slot, the drop may still merge or swap in a mine under the
        // pointer.
        if (TryDropInFirstEmptySlot(dollEnt))
            return true;
    }

    for (const Ref<WorldLocMine>& view : views.All()) {
        int aimedIdx = NoSlot;
        if (!view->IsPosInDragBounds(pos, aimedIdx))
            continue;

        const MineComp& mine = _mines.Get(view->Ent());
        const bool isOnSlot = aimedIdx != NoSlot && aimedIdx < mine.SlotsCount();
        // In a mine with 3 slots, aiming at slot 1 gives 1 even if it is occupied. Aiming at index
        // 3 or beside the slots gives an empty slot, or none if the mine is full.
        std::optional<int> slotIdx = isOnSlot ? aimedIdx : mine.FindEmptySlot();
        if (isRestricted) {
            // A drop on the named mine beside its slots goes to the named slot while that one is free.
            const std::optional<int> allowedIdx = _tutorialService->DragToMinesAllowedMineSlotIdx();
            const bool isAllowedMine = _tutorialService->DragToMinesAllowedMineEnt() == view->Ent();
            if (isAllowedMine && !isOnSlot && allowedIdx && *allowedIdx < mine.SlotsCount() &&
                !At(mine.SlotIdxToAttachedDollEnt, *allowedIdx))
                slotIdx = allowedIdx;
            // Two empty values compare as equal, so a missing slot can pass here and is caught by
            // the next test.
            if (!isAllowedMine || allowedIdx != slotIdx)
                continue;
        }
        if (!slotIdx)
            return false;
        DropInSpot(dollEnt, view->Ent(), *slotIdx, At(mine.SlotIdxToAttachedDollEnt, *slotIdx));
        return true;
    }
    return false;
}

bool DollDragSystem::TryDropInFirstEmptySlot(QuorEnt dollEnt) {
    for (QuorEnt mineEnt : _minesFilter) {
        if (const std::optional<int> slotIdx = _mines.Get(mineEnt).FindEmptySlot()) {
            Attach(dollEnt, mineEnt, *slotIdx);
            return true;
        }
    }
    return false;
}

bool DollDragSystem::TryDropInCloset(QuorEnt dollEnt, Vector2 pos) {
    if (!_closetService->IsUnlocked() || _tutorialService->IsDragToClosetDisabled() ||
        !_world->Loc().Closet().IsPosInDragBounds(pos))
        return false;
    const QuorEnt closetEnt = _closetsFilter.GetAny();
    // The closet holds a single doll, so a drop here merges or swaps when it is occupied.
    DropInSpot(dollEnt, closetEnt, NoSlot, _closets.Get(closetEnt).AttachedDollEnt);
    return true;
}

// A level 3 doll taken from slot 2 of a mine and dropped on a level 5 one sends the latter to that
// slot 2. Dropped on another level 3 below the maximum, it makes a level 4 that stays in this
// spot.
void DollDragSystem::DropInSpot(QuorEnt dollEnt, QuorEnt placeEnt, int slotIdx, std::optional<QuorEnt> occupantEnt) {
    if (occupantEnt && CanMerge(dollEnt, *occupantEnt)) {
        MergeInto(dollEnt, *occupantEnt);
        return;
    }
    if (occupantEnt) {
        const DollComp& doll = _dolls.Get(dollEnt);
        // Detach needs the occupant's old target, which Attach overwrites. Both come before the
        // carried doll's own Attach, which overwrites the source that the occupant is sent to.
        Detach(*occupantEnt);
        Attach(*occupantEnt, doll.AttachTargetEnt, doll.AttachTargetSlotIdx);
    }
    Attach(dollEnt, placeEnt, slotIdx);
}

template <class Trigger, class Predicate>
std::optional<QuorEnt> DollDragSystem::FindDollAt(Vector2 pos, Predicate isWanted) {
    std::optional<QuorEnt> found;
    float bestDist = std::numeric_limits<float>::max();
    // Looks at no more hits than `_temp` has room for.
    for (const Ref<Collider>& hit : std::span(_temp).first(_engine->Physics().CollidersAt(pos, _temp))) {
        const Trigger* trigger = hit->GetObject().FindComponent<Trigger>();
        if (!trigger)
            continue;
        const float dist = Distance(pos, hit->GetObject().Position());
        const QuorEnt ent = trigger->Owner().Ent();
        // Distance is measured to the object's position, and on a tie the later hit wins.
        if (dist <= bestDist && IsAttached(ent) && isWanted(ent)) {
            found = ent;
            bestDist = dist;
        }
    }
    return found;
}

// The place's own system gives the tag, so a doll that was just attached cannot be picked up or
// merged into by search until that has happened.
bool DollDragSystem::IsAttached(QuorEnt dollEnt) const {
    return _dormDolls.Has(dollEnt) || _mineDolls.Has(dollEnt) || _closetDolls.Has(dollEnt);
}

// With a maximum of 10, two dolls of level 9 merge, but two of level 10 do not.
bool DollDragSystem::CanMerge(QuorEnt dollEnt, QuorEnt partnerEnt) const {
    const int lvl = _dolls.Get(dollEnt).Lvl;
    return lvl < _locService->Loc().Doll->MaxLvl() && lvl == _dolls.Get(partnerEnt).Lvl;
}

// The partner is the keeper and stays where it stands; `dollEnt` is destroyed.
void DollDragSystem::MergeInto(QuorEnt dollEnt, QuorEnt partnerEnt) {
    DollsHelper::Merge(partnerEnt, dollEnt, _ecs, _dolls, _world->Dolls(), _lvlChangedEv);
}

// For a mine, `slotIdx` must be a real slot, since it is used as an index. An occupant still
// listed there would be overwritten, so DropInSpot moves it out first.
void DollDragSystem::Attach(QuorEnt dollEnt, QuorEnt placeEnt, int slotIdx) {
    DollComp& doll = _dolls.Get(dollEnt);
    doll.AttachTargetEnt = placeEnt;
    doll.AttachTargetSlotIdx = slotIdx;
    if (_dorms.Has(placeEnt)) {
        _dorms.Get(placeEnt).AttachedDollsEnts.push_back(dollEnt);
        _dormValidateCmd.Add();
    } else if (_mines.Has(placeEnt)) {
        At(_mines.Get(placeEnt).SlotIdxToAttachedDollEnt, slotIdx) = dollEnt;
        _mineValidateCmd.Add();
    } else if (_closets.Has(placeEnt)) {
        _closets.Get(placeEnt).AttachedDollEnt = dollEnt;
        _closetValidateCmd.Add();
    }
}

// Removes the tag at once, while the tag for a new place comes later from that place's system.
void DollDragSystem::Detach(QuorEnt dollEnt) {
    const DollComp& doll = _dolls.Get(dollEnt);
    const QuorEnt placeEnt = doll.AttachTargetEnt;
    if (_dorms.Has(placeEnt)) {
        std::erase(_dorms.Get(placeEnt).AttachedDollsEnts, dollEnt);
        _dormDolls.Remove(dollEnt);
        _dormValidateCmd.Add();
    } else if (_mines.Has(placeEnt)) {
        At(_mines.Get(placeEnt).SlotIdxToAttachedDollEnt, doll.AttachTargetSlotIdx).reset();
        _mineDolls.Remove(dollEnt);
        _mineValidateCmd.Add();
    } else if (_closets.Has(placeEnt)) {
        _closets.Get(placeEnt).AttachedDollEnt.reset();
        _closetDolls.Remove(dollEnt);
        _closetValidateCmd.Add();
    }
}

} // namespace Game
