#pragma once

// The game's own authoring marks, for QUOR_MARKS.

#include "quoreditor/Attributes/Marks.h"

namespace Game {

/// An attack that is stored inside the asset that owns it.
struct AttackSubAsset {};

/// A field that is chosen from the engine's sorting layers.
struct SortingLayerIdAttribute {};

} // namespace Game
