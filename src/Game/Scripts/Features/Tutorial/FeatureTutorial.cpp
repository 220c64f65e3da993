/*
 * Lists the tutorial's systems for the framework: eighteen numbered steps, from the first purchase
 * to the sending of units, then the equipment hint, which isn't a step and runs by its own
 * signals.
 */
#include "Game/Scripts/Features/Tutorial/FeatureTutorial.h"

#include "Game/Scripts/Features/Tutorial/Systems/Tutorial15ChangeWeaponSystem.h"
#include "Game/Scripts/Features/Tutorial/Systems/Tutorial16PurchaseMaxAndAutoMergeSystem.h"
#include "Game/Scripts/Features/Tutorial/Systems/Tutorial18SendUnitsSystem.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragToClosetSystems.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragToMineSystems.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialEquipUnlockSystem.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialMakeDollLvl2Systems.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialMergeDormDollsSystems.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialPurchaseDollsSystems.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialSaveUpSystems.h"

namespace Game {

QuorSystemList FeatureTutorial::Systems() const {
    // The class name doesn't always match the step's id: Tutorial3MergeDormDollsSystem runs
    // T3DragToMineWood. Steps 14 and 17 share a base class and differ in the barrack slot they
    // fill, 0 and 1, and in the delay that only step 14 has at its end.
    return MakeSystems<Tutorial1PurchaseDollsSystem, Tutorial2MergeDormDollsSystem, Tutorial3MergeDormDollsSystem,
                       Tutorial4PurchaseDollsSystem, Tutorial5MergeDormDollsSystem, Tutorial6MergeMineDollsSystem,
                       Tutorial7PurchaseDollsSystem, Tutorial8PurchaseMineWoodLvlSystem, Tutorial9MakeDollLvl2System,
                       Tutorial10DragToMineWoodSystem, Tutorial11PurchaseMineStoneSystem, Tutorial12UnlockClosetSystem,
                       Tutorial13MakeDollLvl2System, Tutorial14DragToClosetSystem, Tutorial15ChangeWeaponSystem,
                       Tutorial16PurchaseMaxAndAutoMergeSystem, Tutorial17DragToClosetSystem, Tutorial18SendUnitsSystem,
                       TutorialEquipUnlockSystem>();
}

} // namespace Game
