/*
 * Instantiates bullet views as children of the pool's own object and destroys them again; none is
 * kept for reuse, so each spawn is a fresh copy of the config's template.
 */
#include "Game/Scripts/World/Battle/WorldBattleBulletsPool.h"

#include "Game/Scripts/Configs/ConfigBattle.h"
#include "Game/Scripts/World/Battle/WorldBattleBullet.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleBulletsPool)

WorldBattleBullet& WorldBattleBulletsPool::SpawnBullet(const ConfigBattleBullet& config, Vector2 pos) {
    WorldBattleBullet& bullet = GetScene().Instantiate(config.Pref, GetObject(), pos);
    bullet.Init(config);
    bullet.OnSpawn();
    return bullet;
}

void WorldBattleBulletsPool::DestroyBullet(WorldBattleBullet& bullet) {
    bullet.GetObject().Destroy();
}

} // namespace Game
