#pragma once

#include "Game/Scripts/Models/ModelsCtx.h"

namespace Game {

/// A sound save for the fixture configuration with something in every record: the tutorial done, dolls in every place,
/// and the second wave being fought.
ModelsCtx MidGameSave();

} // namespace Game
