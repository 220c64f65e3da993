/*
 * Fails the reading of a clip whose Duration, by which ClipPlayer wraps time, is 0 or less.
 */
#include "engine/Animation/Clip.h"

#include "engine/Assets/DataNode.h"

namespace Loom {

void Clip::AfterRead(const DataNode& node) const {
    if (Duration <= 0)
        node.Fail("a clip needs a Duration above 0");
}

} // namespace Loom
