/*
 * Both answers come from the engine's data folder; dividing by 1 << 20 turns 5242880 bytes into 5
 * mebibytes.
 */
#include "quorsaves/QuorSavesHelper.h"

#include "engine/Engine.h"
#include "engine/Platform/Files.h"

namespace QuorSaves::QuorSavesHelper {

std::string GetPath(const Loom::Engine& engine) {
    return Loom::CanonicalPath(engine.DataDir());
}

float GetSpaceMb(const Loom::Engine& engine) {
    return static_cast<float>(Loom::AvailableBytes(engine.DataDir())) / (1 << 20);
}

} // namespace QuorSaves::QuorSavesHelper
