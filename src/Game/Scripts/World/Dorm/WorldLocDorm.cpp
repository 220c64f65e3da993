/*
 * Picks spawn positions from the ordered points: a random one, the first as the left and the last
 * as the right.
 */
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"

namespace Game {

LOOM_COMPONENT(WorldLocDorm)

Vector2 WorldLocDorm::GenerateDollSpawnPos() const {
    return At(_dollSpawnPoints, GetEngine().Random().Range(0, Count(_dollSpawnPoints)))->Position();
}

Vector2 WorldLocDorm::GetDollLeftSpawnPos() const {
    return At(_dollSpawnPoints, 0)->Position();
}

Vector2 WorldLocDorm::GetDollRightSpawnPos() const {
    // With a single point this is the same as the left one.
    return At(_dollSpawnPoints, Count(_dollSpawnPoints) - 1)->Position();
}

} // namespace Game
