#pragma once

#include "Game/Scripts/Common.h"
#include "engine/Scene/Component.h"

namespace Game {

class WorldBattleBullet;
struct ConfigBattleBullet;

/// Makes and destroys the views of bullets. They hang under it, and so outlast a location.
class WorldBattleBulletsPool final : public Component {
public:
    WorldBattleBullet& SpawnBullet(const ConfigBattleBullet& config, Vector2 pos);
    void DestroyBullet(WorldBattleBullet& bullet);

    CORE_FIELDS(WorldBattleBulletsPool)
};

} // namespace Game
