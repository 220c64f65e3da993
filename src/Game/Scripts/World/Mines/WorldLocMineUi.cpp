/*
 * Writes the texts of a mine's panel and turns a tap on the level button into a purchase command
 * that carries the mine's entity. Init has to fetch the command's pool before a tap can add to it.
 */
#include "Game/Scripts/World/Mines/WorldLocMineUi.h"

#include "Game/Scripts/Helpers/NumbStrHelper.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Scene/ComponentType.h"
#include "quorframework/Pools/QuorPoolsContext.h"

namespace Game {

LOOM_COMPONENT(WorldLocMineUi)

void WorldLocMineUi::Init(ICtxForWorld& ctx) {
    ctx.QuorPools().Get(_purchaseCmd);
    // The entity is read at the tap, not captured here, so SetEnt may come after Init or change it
    // later.
    _lvlPurchaseBtn->UpdateOnClick([this] { _purchaseCmd.Add().Set(_ent); });
}

void WorldLocMineUi::SetLocked(int reqWave) {
    _reqWaveText->SetText(fmt::format("{} {}", _reqWaveLocStr.Text(), reqWave));
    _reqWaveText->GetObject().SetActive(true);
}

void WorldLocMineUi::SetUnlocked() {
    _reqWaveText->GetObject().SetActive(false);
}

void WorldLocMineUi::SetPurchaseCostMs(float costMs) {
    _lvlCostText->SetText(NumbStrHelper::ToStr(costMs));
}

void WorldLocMineUi::SetPurchaseAvailable(bool isAvailable) {
    _lvlPurchaseBtn->GetObject().SetActive(isAvailable);
}

void WorldLocMineUi::SetSlotsCount(int busy, int total) {
    _slotsCountText->SetText(fmt::format("{}/{}", busy, total));
}

} // namespace Game
