#pragma once

#include "Game/Scripts/Common.h"
#include "Game/Scripts/EditorExtensions/Marks.h"
#include "engine/Assets/Asset.h"
#include "engine/Render/SortingLayer.h"

namespace Game {

struct ConfigTutorial : AssetBase {
    /// Where highlighted things are drawn: above the overlay.
    SortingLayer SortingLayerId;
    /// Seconds for which step 14 shows the barrack before it counts as completed.
    float T14CompeteDelay = 0;

    CORE_FIELDS(ConfigTutorial, SortingLayerId, T14CompeteDelay)
    QUOR_MARKS(ConfigTutorial, Mark("SortingLayerId", SortingLayerIdAttribute()))
};

} // namespace Game
