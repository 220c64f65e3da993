/*
 * Places the children of a grid cell by cell, then sizes the holder to match. Align counts the
 * items as it visits them and turns each index into a row and a column. Children keep their own
 * size.
 */
#include "uikit/Layouts/UiGridAligner.h"

#include "engine/Scene/ComponentType.h"

namespace PelluxUiKit {

using Core::Vector2;
using Loom::CanvasRect;

LOOM_COMPONENT(UiGridAligner)

void UiGridAligner::Align() {
    const bool isRowByRow = _mode == EMode::FixedColumns;
    const int perLine = isRowByRow ? _columnsCount : _rowsCount;
    if (perLine < 1)
        throw Core::ArgumentError("the grid {} has {} cells to a line", GetObject().Name(), perLine);

    int count = 0;
    ForEachLayoutItem(GetObject(), _ignoreList, [&](CanvasRect& child) {
        // With three columns, the fifth item has index 4 and gets row 1, column 1. Five items make
        // (5 + 2) / 3 = 2 lines.
        const int line = count / perLine;
        const int place = count % perLine;
        SetChildPos(child, isRowByRow ? line : place, isRowByRow ? place : line);
        ++count;
    });
    const int lines = (count + perLine - 1) / perLine;
    SetHolderSize(isRowByRow ? lines : perLine, isRowByRow ? perLine : lines);
}

void UiGridAligner::SetChildPos(CanvasRect& childRt, int row, int column) const {
    const Vector2 topLeft(0, 1);
    const Vector2 inset = Vector2(_offsetLeft, _offsetTop) + Vector2(column, row) * (_cellSize + _space);
    // The anchors go first, so that Size below no longer depends on the holder.
    childRt.SetAnchors(topLeft, topLeft);
    childRt.SetAnchoredPosition(Vector2(inset.x, -inset.y) + (childRt.Pivot() - topLeft) * childRt.Size());
}

void UiGridAligner::SetHolderSize(int rows, int columns) {
    const Vector2 margins(_offsetLeft + _offsetRight, _offsetTop + _offsetBot);
    // Without items there are no lines, and the clamp prevents a negative gap.
    const Vector2 gaps(std::max(columns - 1, 0), std::max(rows - 1, 0));
    CanvasRect::Of(GetObject()).SetSizeDelta(margins + _cellSize * Vector2(columns, rows) + _space * gaps);
}

} // namespace PelluxUiKit
