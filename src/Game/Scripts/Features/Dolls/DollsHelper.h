#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldDollsPool;

/// What the systems of every place do with dolls in the same way.
namespace DollsHelper {

/// A new doll without a view. The caller lists it in its place.
QuorEnt Create(QuorEcsHandle ecs, IQuorCompFull<DollComp> dolls, int lvl, QuorEnt placeEnt, int slotIdx = 0);

/// Raises the keeper by one level and destroys the other doll, which no place may list any more.
void Merge(QuorEnt keeperEnt, QuorEnt otherEnt, QuorEcsHandle ecs, IQuorCompGet<DollComp> dolls, WorldDollsPool& pool,
           IQuorSignalWrite<DollLvlChangedEv> lvlChangedEv);

/// The power of all dolls, wherever they stand.
int GetAlivePower(const QuorFilter<DollComp>& dollsFilter, IQuorCompGet<DollComp> dolls);

/// The doll in the player's hand when it was taken from this place; else null.
const DollComp* FindDraggedFrom(QuorEnt placeEnt, const QuorFilter<DraggedDollComp>& draggedFilter,
                                IQuorCompGet<DollComp> dolls);

/// The dorm's dolls, and the one carried out of it, which keeps its place until it lands elsewhere.
int CountDormPlacesTaken(QuorEnt dormEnt, IQuorCompGet<DormComp> dorms,
                         const QuorFilter<DraggedDollComp>& draggedFilter, IQuorCompGet<DollComp> dolls);

} // namespace DollsHelper

} // namespace Game
