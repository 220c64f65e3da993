#pragma once

#include "Game/Scripts/World/Battle/WorldHealthBar.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "engine/Assets/Asset.h"

namespace Game {

struct ConfigEquipArmor;
struct ConfigEquipWeapon;

/// An equipped doll that waits for battle. Its origin is at its feet.
class WorldBarrackDoll final : public WorldDollBase {
public:
    WorldBarrackDoll() : WorldDollBase("world_barrack_doll_") {}

    void SetEquip(int lvl, Asset<ConfigEquipArmor> armor, Asset<ConfigEquipWeapon> weapon);

private:
    Ref<WorldHealthBar> _healthBar;

    CORE_DERIVED_FIELDS(WorldBarrackDoll, WorldDollBase, _healthBar)
};

} // namespace Game
