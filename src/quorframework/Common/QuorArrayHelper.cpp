/*
 * Picks the length an array grows to: index 5 gives 10 and index 0 gives 1, so the demanded index
 * fits.
 */
#include "quorframework/Common/QuorArrayHelper.h"

#include <limits>

namespace QuorFramework::QuorArrayHelper {

int Doubled(int length) {
    if (length > std::numeric_limits<int>::max() / 2)
        throw Core::ArgumentError("an array cannot grow to twice {} elements", length);
    return length > 0 ? 2 * length : 1;
}

} // namespace QuorFramework::QuorArrayHelper
