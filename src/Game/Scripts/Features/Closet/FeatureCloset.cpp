/*
 * Lists the systems of the closet feature, which talk to each other through signals, the closet
 * and doll components, and ClosetService.
 */
#include "Game/Scripts/Features/Closet/FeatureCloset.h"

#include "Game/Scripts/Features/Closet/Systems/ClosetDollsSystem.h"
#include "Game/Scripts/Features/Closet/Systems/ClosetEquipChangeSystem.h"
#include "Game/Scripts/Features/Closet/Systems/ClosetEquipDollSystem.h"
#include "Game/Scripts/Features/Closet/Systems/ClosetEquipUnlockSystem.h"
#include "Game/Scripts/Features/Closet/Systems/ClosetSetupSystem.h"
#include "Game/Scripts/Features/Closet/Systems/ClosetUnlockSystem.h"
#include "Game/Scripts/Features/Closet/Systems/WorldClosetSystem.h"

namespace Game {

QuorSystemList FeatureCloset::Systems() const {
    // ClosetSetupSystem creates the closet entity that ClosetDollsSystem already looks up in its
    // Init; its own QUOR_ORDER puts it in front.
    return MakeSystems<ClosetSetupSystem, ClosetUnlockSystem, ClosetEquipUnlockSystem, ClosetEquipChangeSystem,
                       ClosetDollsSystem, ClosetEquipDollSystem, WorldClosetSystem>();
}

} // namespace Game
