/*
 * Keeps out of the header what needs complete types: the destructor that frees the unique_ptr
 * parts, and the pools, which are reached through QuorCtx.
 */
#include "Game/Scripts/Startup/GameCtx.h"

#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/QuorCtx.h"
#include "Game/Scripts/UI/UiCtx.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "engine/Scene/ComponentType.h"
#include "quorsaves/QuorSaver.h"
#include "uikit/Display/DisplayHandler.h"

namespace Game {

LOOM_COMPONENT(GameCtx)

GameCtx::GameCtx() = default;
GameCtx::~GameCtx() = default;

QuorPoolsContext& GameCtx::QuorPools() const {
    return Quor().Pools();
}

} // namespace Game
