#include "engine/Platform/InstallationId.h"

#include "engine/Platform/Files.h"

#include <random>

namespace Loom {

std::string LoadOrCreateId(const std::string& path) {
    std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    if (FileExists(path))
        if (std::string kept = ReadFile(path, id.size()); kept.size() == id.size())
            return kept;

    // Not the engine's random numbers: they repeat for a seed, and drawing from them would change the run.
    std::random_device entropy;
    for (char& digit : id)
        if (digit == 'x')
            digit = "0123456789abcdef"[entropy() % 16];
    ReplaceFile(path, id);
    return id;
}

} // namespace Loom
