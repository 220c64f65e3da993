/*
 * Instantiates unit views under the pool's own object and destroys them on request. The pool's
 * Init must run before the first SpawnUnit, which dereferences the stored context.
 */
#include "Game/Scripts/World/Battle/WorldBattleUnitsPool.h"

#include "Game/Scripts/World/Battle/WorldBattleUnit.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldBattleUnitsPool)

WorldBattleUnit& WorldBattleUnitsPool::SpawnUnit(const Template<WorldBattleUnit>& pref, Vector2 pos) {
    WorldBattleUnit& unit = GetScene().Instantiate(pref, GetObject(), pos);
    // Init finds the health bar that OnSpawn then shows; the other way round, OnSpawn would skip
    // it.
    unit.Init(*_ctx);
    unit.OnSpawn();
    return unit;
}

void WorldBattleUnitsPool::DestroyUnit(WorldBattleUnit& unit) {
    unit.GetObject().Destroy();
}

} // namespace Game
