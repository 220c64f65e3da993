#pragma once

#include <string>

namespace Loom {

/// The random id that the file at `path` holds; a new one is made and kept there when it holds none.
std::string LoadOrCreateId(const std::string& path);

} // namespace Loom
