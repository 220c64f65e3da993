#pragma once

#include "Game/Scripts/Common.h"
#include "core/Reflection.h"
#include "quorframework/Common/QuorEntries.h"

namespace Game {

/// The steps in play order. Saves index their flags by it, and analytics report its names.
enum class ETutorialId {
    T1PurchaseDolls,
    T2MergeDormDolls,
    T3DragToMineWood,
    T4PurchaseDolls,
    T5MergeDormDolls,
    T6MergeMineDoll,
    T7PurchaseDolls,
    T8PurchaseMineWoodLvl,
    T9MakeDollLvl2,
    T10DragToMineWood,
    T11PurchaseMineStone,
    T12UnlockCloset,
    T13MakeDollLvl2,
    T14DragToCloset,
    T15ChangeWeapon,
    T16PurchaseMaxAndAutoMerge,
    T17DragToCloset,
    T18SendUnits
};
CORE_ENUM(ETutorialId, T1PurchaseDolls, T2MergeDormDolls, T3DragToMineWood, T4PurchaseDolls, T5MergeDormDolls,
          T6MergeMineDoll, T7PurchaseDolls, T8PurchaseMineWoodLvl, T9MakeDollLvl2, T10DragToMineWood,
          T11PurchaseMineStone, T12UnlockCloset, T13MakeDollLvl2, T14DragToCloset, T15ChangeWeapon,
          T16PurchaseMaxAndAutoMerge, T17DragToCloset, T18SendUnits)

/// A step was completed or skipped.
struct TutorialEndedEv : IQuorEntrySignal {
    ETutorialId Id{};
    float Duration = 0;

    void Set(ETutorialId id, float duration) { *this = {{}, id, duration}; }
};

} // namespace Game
