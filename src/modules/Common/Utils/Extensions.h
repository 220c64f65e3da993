#pragma once

#include "core/TypeId.h"

#include <fmt/core.h>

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

/// Text from outside, as a log line shows it: its first Length bytes with every byte that is not printable ASCII
/// escaped ("\n", "\x1B"), then how many bytes were left out. So an answer can neither flood the log nor write lines
/// of its own into it.
struct Excerpt {
    static constexpr std::size_t Length = 200;

    std::string_view Text;
};

} // namespace PelluxModules

template <>
struct fmt::formatter<PelluxModules::Excerpt> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    format_context::iterator format(PelluxModules::Excerpt excerpt, format_context& context) const;
};
