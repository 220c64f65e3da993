/*
 * Derives the number of columns from its own rectangle's width, then places each active child by
 * its index among the active ones.
 */
#include "engine/Canvas/CanvasGrid.h"

#include "engine/Canvas/CanvasRect.h"
#include "engine/Scene/ComponentType.h"

#include <algorithm>

namespace Loom {

LOOM_COMPONENT(CanvasGrid)

void CanvasGrid::LayOut() {
    // Keeps a row that fits exactly from losing its last cell to rounding.
    constexpr float Tolerance = 0.01f;
    const Vector2 step = _cellSize + _spacing;
    // A row has one gap fewer than cells, hence the extra spacing: width 320 with cells of 100 and
    // gaps of 10 gives 330.01 / 110, so 3 columns.
    const float room = CanvasRect::Of(GetObject()).Width() + _spacing.x + Tolerance;
    const int columns = step.x > 0 ? std::max(1, static_cast<int>(room / step.x)) : 1;

    int index = 0;
    for (const auto& child : GetObject().Children()) {
        if (!child->IsActive() || child->IsDestroyed())
            continue;
        const Vector2 topLeft = Vector2(index % columns, -(index / columns)) * step;
        ++index;

        CanvasRect& cell = CanvasRect::Of(*child);
        cell.SetAnchors({0, 1}, {0, 1});
        cell.SetSizeDelta(_cellSize);
        // Moves from the cell's top left corner to its pivot: (50, -50) for a centred pivot and
        // cells of 100.
        cell.SetAnchoredPosition(topLeft + (cell.Pivot() - Vector2(0, 1)) * _cellSize);
    }
}

} // namespace Loom
