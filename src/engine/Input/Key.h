#pragma once

#include "core/Reflection.h"

namespace Loom {

/// A key of the keyboard. The digits and the letters each run in order.
// clang-format off
enum class EKey {
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape,
};
// clang-format on
CORE_ENUM(EKey, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H,
          I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space, Return, Escape)

} // namespace Loom
