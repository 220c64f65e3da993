#pragma once

#include "engine/Render/Picture.h"

#include <memory>

namespace Loom {

class Engine;

/// Takes pictures with the real back end, but needs neither a window nor a display. It must outlive the engines whose
/// pictures it takes, as it keeps their textures.
class Photographer {
public:
    Photographer();
    ~Photographer();

    /// The scene as it stands, at the size of the engine's screen.
    Picture Take(Engine& engine);

private:
    struct Studio;

    std::unique_ptr<Studio> _studio;
};

} // namespace Loom
