/*
 * Brings QuorLogger into the Game namespace and declares the log tags with their reflected names.
 */
#pragma once

#include "quordebugconsole/Logger/QuorLogger.h"

namespace Game {

using QuorDebugConsole::QuorLogger;

namespace QA {

enum class ELogTag { Saves, Mines, Behs, Localization, Ab, Offline, Tutorial };
CORE_ENUM(ELogTag, Saves, Mines, Behs, Localization, Ab, Offline, Tutorial)

} // namespace QA
} // namespace Game
