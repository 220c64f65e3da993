#pragma once

#include <string>

namespace Loom {
class Engine;
}

namespace QuorSaves::QuorSavesHelper {

/// The canonical path of the folder that holds the app's files.
std::string GetPath(const Loom::Engine& engine);
/// The room left there, in mebibytes.
float GetSpaceMb(const Loom::Engine& engine);

} // namespace QuorSaves::QuorSavesHelper
