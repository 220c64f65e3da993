/*
 * Binds the barrack's button to a command signal: each click adds one command, and the dolls are
 * not touched here.
 */
#include "Game/Scripts/World/Barrack/WorldLocBarrack.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/UI/Tutorial/UiTutorialElement.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLocBarrack)

void WorldLocBarrack::Init(ICtxForWorld& ctx) {
    ctx.QuorPools().Get(_sendAllUnitsCmd);
    _sendAllUnitsBtn->UpdateOnClick([this] { _sendAllUnitsCmd.Add(); });
}

} // namespace Game
