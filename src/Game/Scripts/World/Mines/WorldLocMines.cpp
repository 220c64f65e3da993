/*
 * Hands the context to each mine of the row, and switches the distributor's object on and off.
 */
#include "Game/Scripts/World/Mines/WorldLocMines.h"

#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLocMines)

void WorldLocMines::Init(ICtxForWorld& ctx) {
    for (const Ref<WorldLocMine>& mine : _all)
        mine->Init(ctx);
}

void WorldLocMines::SetDistributorVisible(bool isOn) {
    _distributorGO->SetActive(isOn);
}

} // namespace Game
