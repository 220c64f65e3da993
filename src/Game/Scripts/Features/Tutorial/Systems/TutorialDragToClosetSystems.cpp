/*
 * Runs the two steps that take a dorm doll through the closet into the barrack. AssessDolls skips
 * a step whose slot is taken, Begin opens the closet to drags, and AdvanceDrag repeats the hint
 * until the barrack's dolls change. Step 17 ends there, while step 14 first waits out a delay.
 */
#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragToClosetSystems.h"

#include "Game/Scripts/Configs/ConfigTutorial.h"
#include "Game/Scripts/Features/Barrack/BarrackHelper.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/WorldLoc.h"
#include "engine/Engine.h"

namespace Game {

TutorialStepSystem::EVerdict TutorialDragToClosetSystem::AssessDolls() {
    for (const QuorEnt ent : _barrackSlotsFilter)
        if (const BarrackSlotComp& slot = _barrackSlots.Get(ent); slot.Idx == _slotIdx && slot.DollEnt)
            return EVerdict::Skip;
    // Asked after the slot check, so that a step already done is skipped as such and not reported
    // as impossible when the barrack is full.
    return CanEquip() ? StartWithBestDoll() : SkipImpossible("closet can't equip a doll");
}

void TutorialDragToClosetSystem::Begin() {
    TeachDrag();
    _tutorialService->EnableDragToCloset();
    Reveal(Loc().Closet().TutorialDragArrow());
    // CanEquip leaves resources out, so they are seen to here.
    TutorialHelper::ValidateResForDollEquip(*_closetService, *_resService, _resChangedEv);
}

bool TutorialDragToClosetSystem::AdvanceDrag() {
    if (_barrackDollsChangedEv.IsEmpty()) {
        // The debug console can take resources away meanwhile.
        TutorialHelper::ValidateResForDollEquip(*_closetService, *_resService, _resChangedEv);
        HintDrag(Loc().Closet().TutorialDragArrow().Position());
        return false;
    }
    Release();
    MoveCamera(EView::Top);
    return true;
}

bool TutorialDragToClosetSystem::CanEquip() const {
    return _closetService->IsUnlocked() && _closetService->IsArmorUnlocked() && _closetService->IsWeaponUnlocked() &&
           BarrackHelper::FindFreeSlot(_barrackSlotsFilter, _barrackSlots);
}

void Tutorial14DragToClosetSystem::Init(IQuorSystemsInitData& initData) {
    TutorialDragToClosetSystem::Init(initData);
    _time = &initData.As<ICtxForSystems>().GetEngine().Time();
}

bool Tutorial14DragToClosetSystem::Advance() {
    // Once AdvanceDrag has released the player, only the delay is left. A drag finished at time
    // 100 with a delay of 2 ends the step in the first run after 102.
    if (!IsShown())
        return _time->Now() > _delayEndTime;
    if (AdvanceDrag())
        _delayEndTime = _time->Now() + Config().T14CompeteDelay;
    return false;
}

} // namespace Game
