/*
 * Fills the shared hint flight with an amount of money. Init has to precede Launch, as it hands
 * over the animation's settings.
 */
#include "Game/Scripts/World/Hints/WorldMsHints.h"

#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Helpers/NumbStrHelper.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldMsHint)
LOOM_COMPONENT(WorldMsHints)

void WorldMsHint::Set(float ms) {
    _msText->SetText(NumbStrHelper::ToStr(ms));
}

void WorldMsHints::Init(ICtxForWorld& ctx) {
    SetUp(ctx.Configs().Ux->WorldMsHintAnim);
}

void WorldMsHints::Launch(float ms, Vector2 worldPos) {
    // A reused hint shows its old amount until Set replaces it.
    LaunchHint(worldPos).GetComponent<WorldMsHint>().Set(ms);
}

} // namespace Game
