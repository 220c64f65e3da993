#pragma once

#include "core/TypeId.h"

#include <exception>
#include <string_view>

namespace PelluxModules {

/// What follows the last "/": the only part of an address that is ever logged.
inline std::string_view GetEndPoint(std::string_view url) {
    return url.substr(url.rfind('/') + 1);
}

/// The name of a failure's class, without its namespace.
inline std::string GetShortType(const std::exception& failure) {
    return Core::TypeId::OfObject(failure).Name();
}

} // namespace PelluxModules
