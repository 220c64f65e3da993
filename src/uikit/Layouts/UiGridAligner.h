#pragma once

#include "uikit/Layouts/LayoutItems.h"

namespace PelluxUiKit {

/// Puts its active children into equal cells from the top left, and fits itself around them, whenever its owner asks.
class UiGridAligner final : public Loom::Component {
public:
    /// FixedColumns fills row by row, FixedRows column by column.
    enum class EMode { FixedColumns, FixedRows };
    CORE_NESTED_ENUM(EMode, FixedColumns, FixedRows)

    /// A fixed count below 1 is an ArgumentError.
    void Align();

private:
    void SetChildPos(Loom::CanvasRect& childRt, int row, int column) const;
    void SetHolderSize(int rows, int columns);

    EMode _mode = EMode::FixedColumns;
    int _rowsCount = 1;
    int _columnsCount = 1;
    Core::Vector2 _cellSize{0, 0};
    Core::Vector2 _space{0, 0};
    float _offsetTop = 0;
    float _offsetBot = 0;
    float _offsetLeft = 0;
    float _offsetRight = 0;
    IgnoreList _ignoreList;

    CORE_FIELDS(UiGridAligner, _mode, _rowsCount, _columnsCount, _cellSize, _space, _offsetTop, _offsetBot, _offsetLeft,
                _offsetRight, _ignoreList)
};

} // namespace PelluxUiKit
