/*
 * Creates, merges and counts dolls for the systems of the different places. The functions keep no
 * state and work on the component access and filters that the caller passes in; the place's own
 * list of dolls stays the caller's duty.
 */
#include "Game/Scripts/Features/Dolls/DollsHelper.h"

#include "Game/Scripts/Features/Dorm/DormService.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"

namespace Game {

QuorEnt DollsHelper::Create(QuorEcsHandle ecs, IQuorCompFull<DollComp> dolls, int lvl, QuorEnt placeEnt, int slotIdx) {
    const QuorEnt ent = ecs->CreateEnt();
    DollComp& doll = dolls.Add(ent);
    doll.Lvl = lvl;
    doll.AttachTargetEnt = placeEnt;
    doll.AttachTargetSlotIdx = slotIdx;
    return ent;
}

// Tests no levels, so the caller makes sure that both are equal and below the maximum. Two dolls
// of level 3 (power 4 + 4) then become one of level 4 (power 8).
void DollsHelper::Merge(QuorEnt keeperEnt, QuorEnt otherEnt, QuorEcsHandle ecs, IQuorCompGet<DollComp> dolls,
                        WorldDollsPool& pool, IQuorSignalWrite<DollLvlChangedEv> lvlChangedEv) {
    ++dolls.Get(keeperEnt).Lvl;
    lvlChangedEv.Add().Set(keeperEnt);
    // The view is reached through the doll's component, so it has to go before the entity does.
    pool.DestroyDoll(*dolls.Get(otherEnt).View);
    ecs->DestroyEnt(otherEnt);
}

// Levels 1, 1 and 3 give 1 + 1 + 4 = 6.
int DollsHelper::GetAlivePower(const QuorFilter<DollComp>& dollsFilter, IQuorCompGet<DollComp> dolls) {
    int power = 0;
    for (QuorEnt ent : dollsFilter)
        power += DormService::DollLvlToPower(dolls.Get(ent).Lvl);
    return power;
}

const DollComp* DollsHelper::FindDraggedFrom(QuorEnt placeEnt, const QuorFilter<DraggedDollComp>& draggedFilter,
                                             IQuorCompGet<DollComp> dolls) {
    for (QuorEnt ent : draggedFilter)
        if (const DollComp& doll = dolls.Get(ent); doll.AttachTargetEnt == placeEnt)
            return &doll;
    return nullptr;
}

int DollsHelper::CountDormPlacesTaken(QuorEnt dormEnt, IQuorCompGet<DormComp> dorms,
                                      const QuorFilter<DraggedDollComp>& draggedFilter, IQuorCompGet<DollComp> dolls) {
    // A second finger can buy during a drag, and the carried doll, or the one it is swapped with, may yet come back.
    const bool isPlaceReserved = FindDraggedFrom(dormEnt, draggedFilter, dolls) != nullptr;
    return Count(dorms.Get(dormEnt).AttachedDollsEnts) + (isPlaceReserved ? 1 : 0);
}

} // namespace Game
