#pragma once

#include "core/Reflection.h"

namespace PelluxModules {

/// A higher level lets more through.
enum class ELogLevel { Verbose = 3, Info = 2, Warning = 1, Error = 0 };
CORE_ENUM(ELogLevel, Verbose, Info, Warning, Error)

} // namespace PelluxModules
