#pragma once

#include "engine/Canvas/CanvasRect.h"
#include "engine/Scene/SceneObject.h"

#include <algorithm>

namespace PelluxUiKit {

/// The children of a holder that an aligner leaves alone.
using IgnoreList = std::vector<Core::Ref<Loom::SceneObject>>;

/// Calls `visit(rect)` for each child of `holder` that takes part in a layout: the active ones that are not ignored.
template <class Visitor>
void ForEachLayoutItem(const Loom::SceneObject& holder, const IgnoreList& ignored, Visitor visit) {
    for (const auto& child : holder.Children())
        if (child->IsActive() && std::ranges::find(ignored, Core::Ref(*child)) == ignored.end())
            visit(Loom::CanvasRect::Of(*child));
}

} // namespace PelluxUiKit
