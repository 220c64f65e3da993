#pragma once

#include "modules/Sdks/Sdks.h"

namespace Loom {
class Engine;
}

namespace PelluxModules {

/// The desktop's services. They send nothing, and note each call in the journal "analytics", "events", "crashes" or
/// "social". They must not be used after `engine` is gone.
Sdks MakeJournalSdks(Loom::Engine& engine);

} // namespace PelluxModules
