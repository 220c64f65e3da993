/*
 * Fills the shared hint flight with a miner's earning: an icon, a count in the resource's colour,
 * and money. Init has to precede Launch, as it hands over the animation's settings.
 */
#include "Game/Scripts/World/Hints/WorldMinesHints.h"

#include "Game/Scripts/Configs/ConfigRes.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Helpers/NumbStrHelper.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldMineHint)
LOOM_COMPONENT(WorldMinesHints)

void WorldMineHint::Set(Asset<ConfigResType> resType, int resCount, float ms) {
    _resImg->SetSprite(resType->Icon);
    _resText->SetText(std::to_string(resCount));
    _resText->SetColor(resType->BgColor);
    _msText->SetText(NumbStrHelper::ToStr(ms));
}

void WorldMinesHints::Init(ICtxForWorld& ctx) {
    SetUp(ctx.Configs().Ux->WorldMineHintAnim);
}

void WorldMinesHints::Launch(Asset<ConfigResType> resType, int resCount, float ms, Vector2 worldPos) {
    // The hint may be a reused one that still shows its last earning, so Set writes all of its
    // fields.
    LaunchHint(worldPos).GetComponent<WorldMineHint>().Set(resType, resCount, ms);
}

} // namespace Game
