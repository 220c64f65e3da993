#pragma once

namespace Game::TokenHelper {

/// A value that no token has.
inline constexpr int None = -1;

/// A number that is unique in the process: 1, 2, 3 and so on. Main thread only.
inline int Next() {
    static int nextToken = 1;
    return nextToken++;
}

} // namespace Game::TokenHelper
