#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Loom {

/// The SHA-256 digest of `bytes`.
std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

} // namespace Loom
