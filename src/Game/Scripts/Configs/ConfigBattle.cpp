/*
 * Chooses the concrete attack type by the record's "$type" and hands it over as an owned pointer
 * to the base. Any other kind fails on the "$type" node itself, not on the whole record.
 */
#include "Game/Scripts/Configs/ConfigBattle.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

std::unique_ptr<ConfigBattleAttackBase> ConfigBattleAttackBase::Make(const DataNode& node) {
    const DataNode kind = node["$type"];
    if (kind.AsString() == "PunchTargeted")
        return std::make_unique<ConfigBattleAttackPunchTargeted>(ReadAs<ConfigBattleAttackPunchTargeted>(node));
    if (kind.AsString() == "ShotTargeted")
        return std::make_unique<ConfigBattleAttackShotTargeted>(ReadAs<ConfigBattleAttackShotTargeted>(node));
    kind.Fail("expected one of PunchTargeted, ShotTargeted");
}

} // namespace Game
