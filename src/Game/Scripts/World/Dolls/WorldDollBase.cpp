/*
 * Hands the doll config to the figure, and at each spawn records the entity and renames the
 * object, so a reused view carries its new entity's name.
 */
#include "Game/Scripts/World/Dolls/WorldDollBase.h"

#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "engine/Scene/SceneObject.h"

namespace Game {

void WorldDollBase::Init(ICtxForWorld& ctx) {
    _figure->Init(ctx.Configs().Doll);
}

Vector2 WorldDollBase::Position() const {
    return GetObject().Position();
}

void WorldDollBase::OnSpawn(QuorEnt ent) {
    _ent = ent;
    GetObject().SetName(std::string(_namePrefix) + ent.ToString());
}

} // namespace Game
