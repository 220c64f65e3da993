#pragma once

#include "core/Reflection.h"

namespace Game {

/// The balance that a saved game was played with. Saves hold the number, analytics the name.
enum class EBalanceVer {
    Unknown,
    V1Support,
    V1Control,
    V2Support,
    V2Control,
    V3Support,
    V3Control,
    V4Support,
    V4Control
};
CORE_ENUM(EBalanceVer, Unknown, V1Support, V1Control, V2Support, V2Control, V3Support, V3Control, V4Support, V4Control)

} // namespace Game
